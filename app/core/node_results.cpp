// Reading one node's block of the results file.

#include <QStringList>

#include "app/core/node.h"
#include "app/core/result_numbers.h"

namespace halvo::core {
namespace {

constexpr int kThrustSection = 1;
constexpr int kImpactSection = 2;
constexpr int kFirstCurveSection = 3;
constexpr int kLastCurveSection = 7;

bool isCurveSection(int state) { return state >= kFirstCurveSection && state <= kLastCurveSection; }

QString trimmedLine(const QString& line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    const auto isTrimmed = [](QChar c) { return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n'; };
    while (begin < end && isTrimmed(line[begin])) ++begin;
    while (end > begin && isTrimmed(line[end - 1])) --end;
    return line.mid(begin, end - begin);
}

QString singleBlanks(const QString& line) {
    QString result;
    result.reserve(line.size());
    for (QChar c : line)
        if (c != u' ' || !result.endsWith(u' ')) result += c;
    return result;
}

}  // namespace

bool CNode::readResultsFromString(const QString& block) {
    int state = 0;
    QString numbers;
    bool result = true;

    const auto flushCurve = [&]() -> bool {
        if (numbers.isEmpty() || !isCurveSection(state)) return true;
        const bool loaded = graphicData(state - kFirstCurveSection).loadRes(numbers);
        numbers.clear();
        return loaded;
    };

    QStringList lines = block.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();  // after the last line end
    for (const QString& rawLine : lines) {
        const QString line = trimmedLine(rawLine);
        const int header = stateFromString(line);
        if (header != 0 && header != state) {
            result = flushCurve();
            if (!result) break;
            state = header;
            continue;
        }
        if (state == kThrustSection) {
            result = thrust.loadRes(line);
        } else if (state == kImpactSection) {
            result = impact.loadRes(line);
        } else if (isCurveSection(state)) {
            numbers += singleBlanks(line) + u' ';
            continue;
        } else {
            continue;
        }
        if (!result) break;
    }
    if (result) {
        numbers = trimmedLine(numbers);
        if (!numbers.isEmpty()) {
            numbers += u' ';
            result = flushCurve();
        }
    }
    invalidateRanges();
    return result;
}

}  // namespace halvo::core
