// Every text of the string table that the user interface quotes, word for
// word in both languages (misspellings, runs of blanks and trailing blanks
// belong to the texts), and the lookup of an id the table lacks.

#include <gtest/gtest.h>

#include <QString>

#include "app/core/string_resources.h"
#include "test_calc_link_support.h"

namespace halvo::core {
namespace {

// One row of kQuoted: an id and the text LoadResString must give for it in each interface
// language. Several ids carry the same texts (61451 and 61473, 61488 and 61507, 61519 and 61521),
// so each row is checked under its own id and not found by its text.
struct QuotedString {
    // The id handed to LoadResString; the rows of kQuoted run upward from 100 to 61543, with gaps
    // between them.
    unsigned id;
    // The English text as UTF-8 bytes, compared after QString::fromUtf8; a "\n" inside it is a
    // real line break that the loaded text must hold as well.
    const char* english;
    // The Russian text; its Cyrillic letters come out right only because the test converts with
    // QString::fromUtf8, which needs the source file saved and compiled as UTF-8.
    const char* russian;
};

// The two file-dialog filters are held in Qt's form: entries joined by ";;"
// and "*" for all files ("*.*" would miss names without a dot).
const QuotedString kQuoted[] = {
    {100, "OLE initialization failed.",
     "Не удалось выполнить инициализацию OLE. Убедитесь в том, что используются правильные версии библиотек OLE."},
    {57344, "Halvo", "Halvo"},
    {61446, "Create splitter error.", "Ошибка создания разделителя рабочей области."},
    {61447, "Input Data", "Исходные данные"},
    {61448, "Jet Thrust", "Реактивная сила струи"},
    {61449, "Jet Impact", "Воздействие струи на преграду"},
    {61450, "Node ID", "Идентификатор узла"},
    {61451, "Rupture Type", "Тип разрыва"},
    {61452, "Incorrect value", "Некорректное значение"},
    {61453, "Value out of rage.", "Значение выходит за пределы допускаемого."},
    {61454, "Unsupported symbol for this fileld.", "Символ не поддерживается для значения данного поля."},
    {61455, "Very long string.", "Длина строки превыщает лимит символов для значения данного поля."},
    {61458, "Time, sec.", "Время, сек."},
    {61459, "Jet Thrust Force, N", "Реактивная сила струи, Н"},
    {61461, "Thrust Transient", "Время выхода на стационар"},
    {61462, "Jet Shape", "Форма струи"},
    {61463, "Jet Pressure on Target", "Давление струи на преграду "},
    {61464, "Data Files (*.dat);;Text Files (*.txt);;All Files (*)",
     "Файлы данных (*.dat);;Текстовые файлы (*.txt);;Все файлы (*)"},
    {61465, "External Diameter, mm", "Наружный диаметр, мм"},
    {61466, "Wall Thickness, mm", "Толщина стенки, мм"},
    {61467, "Length, mm", "Длина, мм"},
    {61468, "Number of Bends", "Количество гибов"},
    {61469, "Phase", "Фазовое состояние"},
    {61470, "Gauge Pressure, MPa", "Избыточное давление, МПа"},
    {61471, "Temperature, ", "Температура, "},
    {61473, "Rupture Type", "Тип разрыва"},
    {61474, "Rupture Area, mm", "Площадь разрыва, мм"},
    {61475, "Flow Limiter", "Ограничитель расхода"},
    {61476, "Outflow Area, mm", "Площадь истечения, мм"},
    {61477, "Pipe Ends Gap, mm", "Расхождение концов труб, мм"},
    {61478, "Jet Bleed", "Истечение струи"},
    {61479, "Distance to Target, mm", "Расстояние до преграды, мм"},
    {61480, "Jet Cross-section Area, mm", "Площадь сечения струи, мм"},
    {61481, "Thrust Coefficient", "Коэффициент реактивной силы струи"},
    {61482, "Thrust Force, N", "Реактивная сила струи, Н"},
    {61483, "Jet Total Pressure, MPa", "Полное давление в сечении разрыва, МПа"},
    {61484, "Jet Static Pressure, MPa", "Статическое давление в сечении разрыва, МПа"},
    {61485, "Jet Velocity, m/s", "Скорость истечения из разрыва, м/с"},
    {61486, "Jet Mass Flow Rate, kg/s", "Массовый расход среды из разрыва, кг/с"},
    {61487, "Time to Steady Thrust, s", "Время выхода на стационарное истечение, сек"},
    {61488, "Jet Boundary Radius, mm", "Радиус границы струи, мм"},
    {61489, "Jet Force on Target, N", "Сила воздействия струи на преграду, Н"},
    {61490, "Incorrect Node ID value.", "Задан некорректный идентификатор узла."},
    {61491, "Incorrect External Diameter value.", "Значение внешнего диаметра задано некорректно."},
    {61492, "Incorrect Wall Thickness value.", "Значение толщины стенки задано некорректно."},
    {61493, "Incorrect Length value.", "Значение длины задано некорректно."},
    {61494, "Incorrect Number of Benda value.", "Количество гибов указано не корректно."},
    {61495, "Undefine Phase.", "Не выбрано фазовое состояние."},
    {61496, "Incorrect Gauge Pressure value.", "Значение избыточного давления указано некорректно."},
    {61497, "Incorrect Temperature value.", "Значение температуры указано некорректно."},
    {61498, "Incorrect Steam Quality value.", "Значение степени сухости указано некорректно."},
    {61499, "Undefine Rupture Type.", "Не выбран тип разрыва."},
    {61500, "Incorrect Rupture Area value.", "Значение площади разрыва указано некорректно."},
    {61501, "Undefine Flow Limiter.", "Не выбран ограничитель расхода."},
    {61502, "Incorrect Outflow Area value.", "Значение площади истечения указано некорректно."},
    {61503, "Incorrect Pipe Ends Gap value.", "Значение расхождения концов труб указано некорректно."},
    {61504, "Incorrect Distance to Target value.", "Значение расстояния до объекта указано некорректно."},
    {61505, "Coordinate along Jet Axis, mm", "Координата вдоль оси струи, мм"},
    {61506, "R-coordinate from Jet Axis, mm", "R-координата от оси струи, мм"},
    {61507, "Jet Boundary Radius, mm", "Радиус границы струи, мм"},
    {61508, "Excessive Pressure, MPa", "Избыточное давление, МПа"},
    {61511, "Halvo project file  (*.halvoprj)", "Файл проекта (*.halvoprj)"},
    {61512, "Change language - error.", "Ошибка смены языка пользовательского интерфейса."},
    {61513, "When changing the interface language specified an unknown resource identifier.",
     "При смене языка интерфейса указан неизвестный идентификатор ресурсов."},
    {61514, "Jet Averaged Temperature on Target,", "Средняя температура струи на преграде,"},
    {61515, "Jet Averaged Wetness on Target", "Средняя влажность струи на преграде"},
    {61516, "Jet Temperature on Target", "Температура струи на преграде"},
    {61517, "Jet Wetness on Target", "Влажность струи на преграде"},
    {61518, "Stagnation Temperature, ", "Температура торможения, "},
    {61519, "R-coordinate from Jet Axis (mm)", "R-координата от оси струи  (мм)"},
    {61520, "Wetness", "Влажность"},
    {61521, "R-coordinate from Jet Axis (mm)", "R-координата от оси струи  (мм)"},
    {61522, "Error loading project file.", "Ошибка загрузки файла проекта."},
    {61523, "Rupture Area invalid for this Rupture Type, default value will be used.",
     "Площадь разрыва для указанного типа разрыва некорректна.\nБудет использовано значение по умолчанию."},
    {61525, "Other...", "Другой..."},
    {61526, "     RES File     ", "     Файл RES     "},
    {61527, "     LIS File     ", "     Файл LIS     "},
    {61528, "     PLO File     ", "     Файл PLO     "},
    {61529, "An error of importing data into the project.\nThe file %s may not be correspond to the format.",
     "Ошибка импорта данных в проект.\nВозможно файл %s не соответствует формату."},
    {61537, "Save changes for project?", "Имеются несохранённые изменения. Сохранить?"},
    {61543, "Incorrect ambient pressure.\nAllowable value must be in the range from 0.0001 to 0.5 MPa.",
     "Некорректное значение давления окружающей среды.\nДопустимое значение должно быть в диапазоне от 0,0001 до "
     "0,5 МПа."},
};

// EXPECT_EQ, not ASSERT_EQ, lets the loop go on after a mismatch, so one run lists every wrong
// text. The comparison is of whole QStrings, so a missing trailing blank or a different line break
// fails the row.
TEST(StringResources, EveryQuotedTextInBothLanguages)
{
    // Each row is checked in Russian first and in English second. For row 61446, the lookup under
    // the guard must give the Russian text, and the one after the block must give "Create splitter
    // error.".
    for (const QuotedString& quoted : kQuoted) {
        {
            // The guard lives only in this inner block, so it has ended before the English lookup
            // below. The English expectation there holds only once the guard is gone.
            test::InterfaceLanguageGuard russian(InterfaceLanguage::Russian);
            // The id streamed after the comparison names the failing row in the message. This
            // matters because texts such as "Rupture Type" appear under two ids.
            EXPECT_EQ(LoadResString(quoted.id), QString::fromUtf8(quoted.russian)) << quoted.id;
        }
        // Runs in the language that holds outside any guard. This expectation needs that language
        // to be English each time round, also right after the Russian block of the same row.
        EXPECT_EQ(LoadResString(quoted.id), QString::fromUtf8(quoted.english)) << quoted.id;
    }
}

// An id that the table lacks must give an empty text in both languages. isEmpty accepts a null and
// an empty QString alike, so the test does not tell the two apart.
TEST(StringResources, AnIdTheTableLacksGivesAnEmptyText)
{
    // 0 and 65535 lie below and above every id of kQuoted. 61472 and 61524 fall in its gaps,
    // between 61471 and 61473 and between 61523 and 61525, so a lookup that gave a neighbour's
    // text would fail here.
    for (unsigned id : {0u, 61472u, 61524u, 65535u}) {
        // The first check of each id runs before the guard is made, in whichever language holds
        // outside it.
        EXPECT_TRUE(LoadResString(id).isEmpty()) << id;
        // Declared mid-body, the guard covers only the second check and ends with the loop body,
        // so the next id again starts outside Russian.
        test::InterfaceLanguageGuard russian(InterfaceLanguage::Russian);
        // The same id under Russian; streaming the id lets a failure name it.
        EXPECT_TRUE(LoadResString(id).isEmpty()) << id;
    }
}

}  // namespace
}  // namespace halvo::core
