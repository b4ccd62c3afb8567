// The table of error descriptions: which codes it holds, their exact texts in
// both languages and the choice of the language.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "app/core/error_code_description.h"

namespace halvo::core {
namespace {

// Every code that is not in the table gets this same text, whatever the language tag. The last
// test relies on that.
const QString kNotFound = QStringLiteral("Error description not found.");

// Looks the code up in the single shared table. The tag is passed as Latin-1 text, and the table's
// lookup picks the language from it.
QString describe(int code, const char* tag) {
    return ErrorCodeDescription::instance().getErrorDescription(code, QString::fromLatin1(tag));
}

std::set<int> expectedCodes() {
    // Each pair is an inclusive range of codes. For example, {501, 519} adds nineteen codes and
    // {692, 692} adds only 692. The ranges do not overlap, so the set's size is the sum of the
    // range lengths.
    const std::vector<std::pair<int, int>> runs{
        {401, 403},   {501, 519},   {601, 604},   {655, 656},   {692, 692},   {699, 699},   {701, 713},
        {751, 752},   {761, 767},   {801, 810},   {901, 905},   {908, 911},   {1000, 1003}, {2000, 2000},
        {2002, 2003}, {3000, 3000}, {3002, 3004}, {4001, 4004}, {4014, 4014}, {5001, 5004}, {6001, 6003}};
    std::set<int> codes;
    for (const auto& [first, last] : runs)
        for (int code = first; code <= last; ++code) codes.insert(code);
    return codes;
}

TEST(ErrorCodeDescription, HoldsExactlyTheLibrarysCodes) {
    std::set<int> held;
    // Set equality catches both a missing code and an extra one, so the table must match the
    // ranges in expectedCodes exactly.
    for (const auto& entry : ErrorCodeDescription::instance().descriptions()) held.insert(entry.first);
    EXPECT_EQ(held, expectedCodes());
}

TEST(ErrorCodeDescription, EveryCodeHasARussianAndAnEnglishText) {
    for (const auto& [code, texts] : ErrorCodeDescription::instance().descriptions()) {
        EXPECT_FALSE(texts.english.isEmpty()) << code;
        // At least one Cyrillic letter is enough for a Russian text to pass, so texts that also
        // carry Latin routine names, such as "Ошибка в DNEQNF,  мат. библиотека IMSL", still count
        // as Russian.
        const bool cyrillic = std::any_of(texts.russian.begin(), texts.russian.end(),
                                          [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
        EXPECT_TRUE(cyrillic) << code << " " << texts.russian.toStdString();
        // The English text must be plain 7-bit ASCII. Any character whose code is above 127 fails
        // the check for that code.
        EXPECT_FALSE(std::any_of(texts.english.begin(), texts.english.end(), [](QChar c) { return c.unicode() > 127; }))
            << code;
    }
}

TEST(ErrorCodeDescription, TextsStandExactly) {
    struct Case {
        int code;
        const char* english;
        const char* russian;
    };
    // The texts are compared character for character, doubled spaces included. A null Russian text
    // means only the English one is checked for that code. Codes far apart, such as 901 and 6003,
    // deliberately share one text.
    const Case cases[] = {
        {401, "Temporary file name invalid", "Недопустимое имя временного файла"},
        {501, "Pipe external diameter  invalid", "Недопустимый наружный диаметр трубы"},
        {502, "Pipe wall thickness  invalid", nullptr},
        {508, "Flow limiter invalid for  that rupture type", nullptr},
        {513, "Pipe ends gap invalid", nullptr},
        {601, "Initial data file name invalid", "Недопустимое имя временного файла исходных данных"},
        {603, "Initial data file invalid", "Недопустимый файл исходных данных"},
        {655, "Number of rupture points is too large", "Количество точек с разрывами больше допустимого"},
        {656, "Medium type undefined", "Тип среды не определен"},
        {701, "Error in DNEQNF,  IMSL math library", "Ошибка в DNEQNF,  мат. библиотека IMSL"},
        {703, "Error in DNEQNF,  IMSL math library", "Ошибка в DNEQNF,  мат. библиотека IMSL"},
        {704, "Error in DZREAL,  IMSL math library", "Ошибка в DZREAL,  мат. библиотека IMSL"},
        {706, "Error in DRCURV,  IMSL math library", "Ошибка в DRCURV,  мат. библиотека IMSL"},
        {709, "Error in DSURF,  IMSL math library", "Ошибка в DSURF,  мат. библиотека IMSL"},
        {710, "Error in DTWODQ,  IMSL math library", "Ошибка в DTWODQ,  мат. библиотека IMSL"},
        {712, "Error in DQD2VL,  IMSL math library", "Ошибка в DQD2VL,  мат. библиотека IMSL"},
        {713, "Error in DNEQNF, no root of the outflow model found", "Ошибка в DNEQNF, корень модели истечения не найден"},
        {752, "Error in DINTLIN,  math", "Ошибка в DINTLIN,   математика"},
        {761, "Error in FCNFLO1, internal", "Ошибка в FCNFLO1,  внутренняя ошибка"},
        {764, "Error in FCNFLO4, internal", "Ошибка в FCNFLO4,  внутренняя ошибка"},
        {767, "Error in FCNFLO7, internal", "Ошибка в FCNFLO7,  внутренняя ошибка"},
        {801, "Error in AGGGF, gas dynamic functions", "Ошибка в AGGGF, газодинамические функции"},
        {810, "Error in AGGGF, gas dynamic functions", "Ошибка в AGGGF, газодинамические функции"},
        {901, "Error in WaterSteamProp library", "Ошибка в WaterSteamProp, свойства воды и пара"},
        {4004, "Error in WaterSteamProp library", "Ошибка в WaterSteamProp, свойства воды и пара"},
        {4014, "Error in WaterSteamProp library", "Ошибка в WaterSteamProp, свойства воды и пара"},
        {6003, "Error in WaterSteamProp library", "Ошибка в WaterSteamProp, свойства воды и пара"},
        {604, "Result file cannot be created or written", "Невозможно создать или записать файл результатов"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(c.code, "en-US"), QString::fromUtf8(c.english)) << c.code;
        // A null pointer skips the check. QString::fromUtf8 is given no null here, so an empty
        // expected string never stands in for an absent text.
        if (c.russian) {
            EXPECT_EQ(describe(c.code, "ru-RU"), QString::fromUtf8(c.russian)) << c.code;
        }
    }
}

TEST(ErrorCodeDescription, RussianOnlyForTheRussianTagInAnyLetterCase) {
    const QString russian = QStringLiteral("Ошибка в DNEQNF,  мат. библиотека IMSL");
    const QString english = QStringLiteral("Error in DNEQNF,  IMSL math library");
    // Only the exact form "ru-RU", in any mix of letter case, selects Russian. A bare "ru",
    // "ru_RU" with an underscore, a trailing space, an empty tag and other languages all fall back
    // to English.
    for (const char* tag : {"ru-RU", "RU-ru", "ru-ru", "RU-RU"}) EXPECT_EQ(describe(701, tag), russian) << tag;
    for (const char* tag : {"en-US", "", "ru", "ru_RU", "ru-RU ", "uk-UA"})
        EXPECT_EQ(describe(701, tag), english) << tag;
}

TEST(ErrorCodeDescription, UnknownCodeIsNotFoundInEitherLanguage) {
    // Most of these codes sit just outside a range: 400 is below 401, 520 follows 519, 907 falls
    // between 905 and 908, 2001 falls between 2000 and 2002, and 4015 follows 4014. Zero, a
    // negative code and a distant one are checked too.
    for (int code : {0, -1, 400, 520, 610, 907, 2001, 4015, 99999}) {
        EXPECT_EQ(describe(code, "en-US"), kNotFound) << code;
        EXPECT_EQ(describe(code, "ru-RU"), kNotFound) << code;
    }
}

}  // namespace
}  // namespace halvo::core
