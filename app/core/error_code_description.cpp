// The table of error descriptions, one row per code or run of codes that
// share a text, in ascending code order. The texts are kept exactly as the
// program shows them, double blanks included.

#include "app/core/error_code_description.h"

#include <array>

namespace halvo::core {
namespace {

struct CodeTexts {
    int first;
    int last;
    const char* english;  // UTF-8
    const char* russian;  // UTF-8
};

constexpr const char* kPropertyEnglish = "Error in WaterSteamProp library";
constexpr const char* kPropertyRussian = "Ошибка в WaterSteamProp, свойства воды и пара";

constexpr std::array kCodeTexts{
    CodeTexts{401, 401, "Temporary file name invalid", "Недопустимое имя временного файла"},
    CodeTexts{402, 402, "Temporary file not found", "Временный файл не найден"},
    CodeTexts{403, 403, "Temporary file invalid", "Недопустимый временный файл"},
    CodeTexts{501, 501, "Pipe external diameter  invalid", "Недопустимый наружный диаметр трубы"},
    CodeTexts{502, 502, "Pipe wall thickness  invalid", "Недопустимая толщина стенки трубы"},
    CodeTexts{503, 503, "Pipe external diameter and wall thickness inconsistent",
              "Наружный диаметр и толщина стенки трубы несовместимы"},
    CodeTexts{504, 504, "Pipe length invalid", "Недопустимая длина трубы"},
    CodeTexts{505, 505, "Bends number invalid", "Недопустимое количество гибов"},
    CodeTexts{506, 506, "Rupture type invalid", "Недопустимый тип разрыва"},
    CodeTexts{507, 507, "Rupture area invalid", "Недопустимая площадь разрыва"},
    CodeTexts{508, 508, "Flow limiter invalid for  that rupture type",
              "Ограничитель истечения недопустим для этого типа разрыва"},
    CodeTexts{509, 509, "Area of the flow limiter exit invalid", "Недопустимая площадь выхода ограничителя истечения"},
    CodeTexts{510, 510, "Pipe ends gap invalid", "Недопустимое расхождение концов труб"},
    CodeTexts{511, 511, "Number of flow limiter bleed sides invalid",
              "Недопустимое количество сторон истечения ограничителя"},
    CodeTexts{512, 512, "Area of flow limiter exit invalid", "Недопустимая площадь выхода ограничителя истечения"},
    CodeTexts{513, 513, "Pipe ends gap invalid", "Недопустимое расхождение концов труб"},
    CodeTexts{514, 514, "Distance to target invalid", "Недопустимое расстояние до объекта"},
    CodeTexts{515, 515, "Medium phase invalid", "Недопустимая фаза среды"},
    CodeTexts{516, 516, "Pressure value out of limits", "Значение давления вне допустимых пределов"},
    CodeTexts{517, 517, "Temperature value out of limits", "Значение температуры вне допустимых пределов"},
    CodeTexts{518, 518, "Phase and pressure/temperature inconsistent", "Фаза и давление/температура несовместимы"},
    CodeTexts{519, 519, "Ambient pressure out of limits", "Давление окружающей среды вне допустимых пределов"},
    CodeTexts{601, 601, "Initial data file name invalid", "Недопустимое имя временного файла исходных данных"},
    CodeTexts{602, 602, "Initial data file not found", "Файл исходных данных не найден"},
    CodeTexts{603, 603, "Initial data file invalid", "Недопустимый файл исходных данных"},
    // A result file that cannot be created or written.
    CodeTexts{604, 604, "Result file cannot be created or written", "Невозможно создать или записать файл результатов"},
    CodeTexts{655, 655, "Number of rupture points is too large", "Количество точек с разрывами больше допустимого"},
    CodeTexts{656, 656, "Medium type undefined", "Тип среды не определен"},
    // Codes of the library's own: a node without a jet model, a failure caught at its entry.
    CodeTexts{692, 692, "Jet type undefined", "Тип струи не определен"},
    CodeTexts{699, 699, "Internal error of the calculation library", "Внутренняя ошибка расчётной библиотеки"},
    CodeTexts{701, 703, "Error in DNEQNF,  IMSL math library", "Ошибка в DNEQNF,  мат. библиотека IMSL"},
    CodeTexts{704, 704, "Error in DZREAL,  IMSL math library", "Ошибка в DZREAL,  мат. библиотека IMSL"},
    CodeTexts{705, 706, "Error in DRCURV,  IMSL math library", "Ошибка в DRCURV,  мат. библиотека IMSL"},
    CodeTexts{707, 709, "Error in DSURF,  IMSL math library", "Ошибка в DSURF,  мат. библиотека IMSL"},
    CodeTexts{710, 710, "Error in DTWODQ,  IMSL math library", "Ошибка в DTWODQ,  мат. библиотека IMSL"},
    CodeTexts{711, 712, "Error in DQD2VL,  IMSL math library", "Ошибка в DQD2VL,  мат. библиотека IMSL"},
    // A steam outflow solve that ends away from every root of its model.
    CodeTexts{713, 713, "Error in DNEQNF, no root of the outflow model found",
              "Ошибка в DNEQNF, корень модели истечения не найден"},
    CodeTexts{751, 752, "Error in DINTLIN,  math", "Ошибка в DINTLIN,   математика"},
    CodeTexts{761, 761, "Error in FCNFLO1, internal", "Ошибка в FCNFLO1,  внутренняя ошибка"},
    CodeTexts{762, 762, "Error in FCNFLO2, internal", "Ошибка в FCNFLO2,  внутренняя ошибка"},
    CodeTexts{763, 763, "Error in FCNFLO3, internal", "Ошибка в FCNFLO3,  внутренняя ошибка"},
    CodeTexts{764, 764, "Error in FCNFLO4, internal", "Ошибка в FCNFLO4,  внутренняя ошибка"},
    CodeTexts{765, 765, "Error in FCNFLO5, internal", "Ошибка в FCNFLO5,  внутренняя ошибка"},
    CodeTexts{766, 766, "Error in FCNFLO6, internal", "Ошибка в FCNFLO6,  внутренняя ошибка"},
    CodeTexts{767, 767, "Error in FCNFLO7, internal", "Ошибка в FCNFLO7,  внутренняя ошибка"},
    CodeTexts{801, 810, "Error in AGGGF, gas dynamic functions", "Ошибка в AGGGF, газодинамические функции"},
    CodeTexts{901, 905, kPropertyEnglish, kPropertyRussian},
    CodeTexts{908, 911, kPropertyEnglish, kPropertyRussian},
    CodeTexts{1000, 1003, kPropertyEnglish, kPropertyRussian},
    CodeTexts{2000, 2000, kPropertyEnglish, kPropertyRussian},
    CodeTexts{2002, 2003, kPropertyEnglish, kPropertyRussian},
    CodeTexts{3000, 3000, kPropertyEnglish, kPropertyRussian},
    CodeTexts{3002, 3004, kPropertyEnglish, kPropertyRussian},
    CodeTexts{4001, 4003, kPropertyEnglish, kPropertyRussian},
    CodeTexts{4004, 4004, kPropertyEnglish, kPropertyRussian},  // saturation enthalpy out of limits
    CodeTexts{4014, 4014, kPropertyEnglish, kPropertyRussian},
    CodeTexts{5001, 5004, kPropertyEnglish, kPropertyRussian},
    CodeTexts{6001, 6003, kPropertyEnglish, kPropertyRussian},
};

// Each row is a run first..last, and the rows ascend without overlapping.
constexpr bool rowsAscend() {
    for (std::size_t i = 0; i < kCodeTexts.size(); ++i) {
        if (kCodeTexts[i].first > kCodeTexts[i].last) return false;
        if (i > 0 && kCodeTexts[i].first <= kCodeTexts[i - 1].last) return false;
    }
    return true;
}
static_assert(rowsAscend());

const QString kNotFound = QStringLiteral("Error description not found.");

}  // namespace

ErrorCodeDescription::ErrorCodeDescription() {
    for (const CodeTexts& row : kCodeTexts)
        for (int code = row.first; code <= row.last; ++code)
            m_descriptions.emplace(code,
                                   TwoLanguageString{QString::fromUtf8(row.russian), QString::fromUtf8(row.english)});
}

const ErrorCodeDescription& ErrorCodeDescription::instance() {
    static const ErrorCodeDescription table;
    return table;
}

QString ErrorCodeDescription::getErrorDescription(int code, const QString& languageTag) const {
    const auto found = m_descriptions.find(code);
    if (found == m_descriptions.end()) return kNotFound;
    const bool russian = languageTag.compare(QLatin1String("ru-RU"), Qt::CaseInsensitive) == 0;
    return russian ? found->second.russian : found->second.english;
}

}  // namespace halvo::core
