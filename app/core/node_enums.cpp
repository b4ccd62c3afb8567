#include "app/core/node_enums.h"

namespace halvo::core {
namespace {

bool sameText(const QString& text, const char* name) {
    return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

}  // namespace

QString phase2String(EnPhases phase) {
    switch (phase) {
        case EnPhases::Steam: return QStringLiteral("ST");
        case EnPhases::Water: return QStringLiteral("WT");
        default: return QStringLiteral("0");
    }
}

QString ruptureType2String(EnRuptureType type) {
    switch (type) {
        case EnRuptureType::BC_UNLIM: return QStringLiteral("BC_UNLIM");
        case EnRuptureType::BC_LIM: return QStringLiteral("BC_LIM");
        case EnRuptureType::BL: return QStringLiteral("BL");
        case EnRuptureType::CR: return QStringLiteral("CR");
        default: return QStringLiteral("0");
    }
}

QString flowLimiter2String(YesNoType limiter) {
    switch (limiter) {
        case YesNoType::Yes: return QStringLiteral("YES");
        case YesNoType::No: return QStringLiteral("NO");
        default: return QStringLiteral("0");
    }
}

QString bleedLimiter2String(JetBleedType bleed) {
    switch (bleed) {
        case JetBleedType::BS: return QStringLiteral("BS");
        case JetBleedType::SS: return QStringLiteral("SS");
        default: return QStringLiteral("0");
    }
}

EnPhases string2Phase(const QString& text) {
    const QString word = trimSymbols(text);
    if (sameText(word, "ST")) return EnPhases::Steam;
    if (sameText(word, "WT")) return EnPhases::Water;
    return EnPhases::Undefined;
}

EnRuptureType string2RuptureType(const QString& text) {
    const QString word = trimSymbols(text);
    if (sameText(word, "BC_UNLIM")) return EnRuptureType::BC_UNLIM;
    if (sameText(word, "BC_LIM")) return EnRuptureType::BC_LIM;
    if (sameText(word, "BL")) return EnRuptureType::BL;
    if (sameText(word, "CR")) return EnRuptureType::CR;
    return EnRuptureType::Undefined;
}

YesNoType string2FlowLimiter(const QString& text) {
    const QString word = trimSymbols(text);
    if (sameText(word, "YES")) return YesNoType::Yes;
    if (sameText(word, "NO")) return YesNoType::No;
    return YesNoType::Undefined;
}

JetBleedType string2BleedLimiter(const QString& text) {
    const QString word = trimSymbols(text);
    if (sameText(word, "BS")) return JetBleedType::BS;
    if (sameText(word, "SS")) return JetBleedType::SS;
    return JetBleedType::Undefined;
}

QString trimSymbols(const QString& text) {
    const auto isTrimmed = [](QChar c) { return c == u'\'' || c == u'"' || c == u' ' || c == u'\t'; };
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isTrimmed(text[begin])) ++begin;
    while (end > begin && isTrimmed(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

}  // namespace halvo::core
