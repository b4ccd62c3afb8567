#include "app/core/string_resources.h"

#include <algorithm>
#include <array>
#include <type_traits>

#include "app/core/c_locale_numbers.h"

namespace halvo::core {
namespace {

struct StringResource {
    unsigned id;
    const char* english;  // UTF-8
    const char* russian;  // UTF-8
};

// Sorted by id.
constexpr std::array kStrings{
    StringResource{stringid::kOleInitializationFailed, "OLE initialization failed.",
                   "Не удалось выполнить инициализацию OLE. Убедитесь в том, что используются правильные версии "
                   "библиотек OLE."},
    StringResource{stringid::kApplicationTitle, "Halvo", "Halvo"},
    StringResource{stringid::kIdleMessage, "Ready", "Готово"},
    StringResource{stringid::kIndicatorCapsLock, "CAP", "CAP"},
    StringResource{stringid::kIndicatorNumLock, "NUM", "NUM"},
    StringResource{stringid::kIndicatorScrollLock, "SCRL", "SCRL"},
    StringResource{stringid::kUntitled, "Untitled", "Безымянный"},
    StringResource{stringid::kCreateSplitterError, "Create splitter error.",
                   "Ошибка создания разделителя рабочей области."},
    StringResource{61447, "Input Data", "Исходные данные"},
    StringResource{61448, "Jet Thrust", "Реактивная сила струи"},
    StringResource{61449, "Jet Impact", "Воздействие струи на преграду"},
    StringResource{stringid::kNodeIdColumn, "Node ID", "Идентификатор узла"},
    StringResource{stringid::kRuptureTypeColumn, "Rupture Type", "Тип разрыва"},
    StringResource{stringid::kIncorrectValueTitle, "Incorrect value", "Некорректное значение"},
    StringResource{stringid::kValueOutOfRange, "Value out of rage.", "Значение выходит за пределы допускаемого."},
    StringResource{stringid::kUnsupportedSymbol, "Unsupported symbol for this fileld.",
                   "Символ не поддерживается для значения данного поля."},
    StringResource{stringid::kVeryLongString, "Very long string.",
                   "Длина строки превыщает лимит символов для значения данного поля."},
    StringResource{61458, "Time, sec.", "Время, сек."},
    StringResource{61459, "Jet Thrust Force, N", "Реактивная сила струи, Н"},
    StringResource{61461, "Thrust Transient", "Время выхода на стационар"},
    StringResource{61462, "Jet Shape", "Форма струи"},
    StringResource{61463, "Jet Pressure on Target", "Давление струи на преграду "},
    StringResource{stringid::kDataFileFilter, "Data Files (*.dat);;Text Files (*.txt);;All Files (*)",
                   "Файлы данных (*.dat);;Текстовые файлы (*.txt);;Все файлы (*)"},
    StringResource{61465, "External Diameter, mm", "Наружный диаметр, мм"},
    StringResource{61466, "Wall Thickness, mm", "Толщина стенки, мм"},
    StringResource{61467, "Length, mm", "Длина, мм"},
    StringResource{61468, "Number of Bends", "Количество гибов"},
    StringResource{61469, "Phase", "Фазовое состояние"},
    StringResource{61470, "Gauge Pressure, MPa", "Избыточное давление, МПа"},
    StringResource{61471, "Temperature, ", "Температура, "},
    StringResource{61473, "Rupture Type", "Тип разрыва"},
    StringResource{61474, "Rupture Area, mm", "Площадь разрыва, мм"},
    StringResource{61475, "Flow Limiter", "Ограничитель расхода"},
    StringResource{61476, "Outflow Area, mm", "Площадь истечения, мм"},
    StringResource{61477, "Pipe Ends Gap, mm", "Расхождение концов труб, мм"},
    StringResource{61478, "Jet Bleed", "Истечение струи"},
    StringResource{61479, "Distance to Target, mm", "Расстояние до преграды, мм"},
    StringResource{61480, "Jet Cross-section Area, mm", "Площадь сечения струи, мм"},
    StringResource{61481, "Thrust Coefficient", "Коэффициент реактивной силы струи"},
    StringResource{61482, "Thrust Force, N", "Реактивная сила струи, Н"},
    StringResource{61483, "Jet Total Pressure, MPa", "Полное давление в сечении разрыва, МПа"},
    StringResource{61484, "Jet Static Pressure, MPa", "Статическое давление в сечении разрыва, МПа"},
    StringResource{61485, "Jet Velocity, m/s", "Скорость истечения из разрыва, м/с"},
    StringResource{61486, "Jet Mass Flow Rate, kg/s", "Массовый расход среды из разрыва, кг/с"},
    StringResource{61487, "Time to Steady Thrust, s", "Время выхода на стационарное истечение, сек"},
    StringResource{61488, "Jet Boundary Radius, mm", "Радиус границы струи, мм"},
    StringResource{61489, "Jet Force on Target, N", "Сила воздействия струи на преграду, Н"},
    StringResource{61490, "Incorrect Node ID value.", "Задан некорректный идентификатор узла."},
    StringResource{61491, "Incorrect External Diameter value.", "Значение внешнего диаметра задано некорректно."},
    StringResource{61492, "Incorrect Wall Thickness value.", "Значение толщины стенки задано некорректно."},
    StringResource{61493, "Incorrect Length value.", "Значение длины задано некорректно."},
    StringResource{61494, "Incorrect Number of Benda value.", "Количество гибов указано не корректно."},
    StringResource{61495, "Undefine Phase.", "Не выбрано фазовое состояние."},
    StringResource{61496, "Incorrect Gauge Pressure value.", "Значение избыточного давления указано некорректно."},
    StringResource{61497, "Incorrect Temperature value.", "Значение температуры указано некорректно."},
    StringResource{61498, "Incorrect Steam Quality value.", "Значение степени сухости указано некорректно."},
    StringResource{61499, "Undefine Rupture Type.", "Не выбран тип разрыва."},
    StringResource{61500, "Incorrect Rupture Area value.", "Значение площади разрыва указано некорректно."},
    StringResource{61501, "Undefine Flow Limiter.", "Не выбран ограничитель расхода."},
    StringResource{61502, "Incorrect Outflow Area value.", "Значение площади истечения указано некорректно."},
    StringResource{61503, "Incorrect Pipe Ends Gap value.", "Значение расхождения концов труб указано некорректно."},
    StringResource{stringid::kIncorrectDistanceToTarget, "Incorrect Distance to Target value.",
                   "Значение расстояния до объекта указано некорректно."},
    StringResource{61505, "Coordinate along Jet Axis, mm", "Координата вдоль оси струи, мм"},
    StringResource{61506, "R-coordinate from Jet Axis, mm", "R-координата от оси струи, мм"},
    StringResource{61507, "Jet Boundary Radius, mm", "Радиус границы струи, мм"},
    StringResource{61508, "Excessive Pressure, MPa", "Избыточное давление, МПа"},
    StringResource{stringid::kUnableToCreateFile, "Unable to create file.", "Невозможно создать файл."},
    StringResource{stringid::kErrorCaption, "Error", "Ошибка"},
    StringResource{stringid::kProjectFileFilter, "Halvo project file  (*.halvoprj)", "Файл проекта (*.halvoprj)"},
    StringResource{stringid::kChangeLanguageError, "Change language - error.",
                   "Ошибка смены языка пользовательского интерфейса."},
    StringResource{stringid::kUnknownLanguage,
                   "When changing the interface language specified an unknown resource identifier.",
                   "При смене языка интерфейса указан неизвестный идентификатор ресурсов."},
    StringResource{61514, "Jet Averaged Temperature on Target,", "Средняя температура струи на преграде,"},
    StringResource{61515, "Jet Averaged Wetness on Target", "Средняя влажность струи на преграде"},
    StringResource{61516, "Jet Temperature on Target", "Температура струи на преграде"},
    StringResource{61517, "Jet Wetness on Target", "Влажность струи на преграде"},
    StringResource{61518, "Stagnation Temperature, ", "Температура торможения, "},
    StringResource{61519, "R-coordinate from Jet Axis (mm)", "R-координата от оси струи  (мм)"},
    StringResource{61520, "Wetness", "Влажность"},
    StringResource{61521, "R-coordinate from Jet Axis (mm)", "R-координата от оси струи  (мм)"},
    StringResource{stringid::kErrorLoadingProjectFile, "Error loading project file.", "Ошибка загрузки файла проекта."},
    StringResource{stringid::kRuptureAreaDefaultUsed,
                   "Rupture Area invalid for this Rupture Type, default value will be used.",
                   "Площадь разрыва для указанного типа разрыва некорректна.\nБудет использовано значение по умолчанию."},
    StringResource{61525, "Other...", "Другой..."},
    StringResource{61526, "     RES File     ", "     Файл RES     "},
    StringResource{61527, "     LIS File     ", "     Файл LIS     "},
    StringResource{61528, "     PLO File     ", "     Файл PLO     "},
    StringResource{stringid::kImportDataError,
                   "An error of importing data into the project.\nThe file %s may not be correspond to the format.",
                   "Ошибка импорта данных в проект.\nВозможно файл %s не соответствует формату."},
    StringResource{stringid::kSaveChangesQuestion, "Save changes for project?",
                   "Имеются несохранённые изменения. Сохранить?"},
    StringResource{stringid::kMinimumDistance, "The minimum distance should be more than %g mm.",
                   "Минимальное расстояние должно быть больше %g мм."},
    StringResource{stringid::kPipeEndsGapLimit,
                   "Pipe Ends Gap value must be greater than 0 and should not exceed %g mm",
                   "Расхождение концов труб должно быть больше 0 и не должно превышать %g мм."},
    StringResource{stringid::kOutflowAreaLimit, "Outflow Area must not exceed %g",
                   "Площадь истечения не должна превышать значение %g"},
    StringResource{stringid::kIncorrectAmbientPressure,
                   "Incorrect ambient pressure.\nAllowable value must be in the range from 0.0001 to 0.5 MPa.",
                   "Некорректное значение давления окружающей среды.\nДопустимое значение должно быть в диапазоне от "
                   "0,0001 до 0,5 МПа."},
    StringResource{stringid::kNodeNameNotWritable,
                   "The node name \"%s\" cannot be written to the input file: a node name must have 1 to %d "
                   "characters, each a Latin-1 character other than a blank, comma, slash or quote.",
                   "Имя узла \"%s\" невозможно записать во входной файл: имя узла должно содержать от 1 до %d "
                   "символов Latin-1, кроме пробела, запятой, косой черты и кавычек."},
    StringResource{stringid::kRenameLengthLimit, "A node name in the list may have 1 to %d characters.",
                   "Имя узла в списке может содержать от 1 до %d символов."},
    StringResource{stringid::kHelpNotOpened, "No browser could be started to show the help.\nThe help page is %s",
                   "Не удалось запустить браузер для показа справки.\nСтраница справки: %s"},
    StringResource{stringid::kImportNameNotReadable,
                   "The name of the import file cannot be read: it is not valid in the system's encoding.\n%s",
                   "Имя файла импорта не удаётся прочитать: оно недопустимо в кодировке системы.\n%s"},
    StringResource{stringid::kImportFileKept,
                   "The nodes that the file announces were imported. Lines that are not blank follow them, so the "
                   "file was not deleted:\n%s",
                   "Узлы, объявленные в файле, импортированы. За ними следуют непустые строки, поэтому файл не "
                   "удалён:\n%s"},
    StringResource{stringid::kImportFileKeptNoNodes,
                   "The file announces no nodes. Lines that are not blank follow its count, so the file was not "
                   "deleted:\n%s",
                   "В файле не объявлено ни одного узла. За строкой с их числом следуют непустые строки, поэтому "
                   "файл не удалён:\n%s"},
    StringResource{stringid::kImportFileKeptUnread,
                   "The file was not deleted: what follows its count line and records could not be read to its end "
                   "(it is longer than 16 MiB, or reading failed):\n%s",
                   "Файл не удалён: то, что следует за строкой с числом узлов и записями, не удалось прочитать до "
                   "конца (оно длиннее 16 МиБ или чтение не удалось):\n%s"},
    StringResource{stringid::kImportFileKeptReplaced,
                   "The file was imported, but its name no longer leads to the file that was read, so the name was "
                   "not deleted:\n%s",
                   "Файл импортирован, но его имя больше не ведёт к прочитанному файлу, поэтому имя не удалено:\n%s"},
    StringResource{stringid::kImportNameIntoProcessFiles,
                   "The name of the import file leads into a process's own files (such as /dev/stdin): it names "
                   "another file in every program, so nothing was imported or deleted:\n%s",
                   "Имя файла импорта ведёт к собственным файлам процесса (например, /dev/stdin): в каждой программе "
                   "оно означает другой файл, поэтому ничего не импортировано и не удалено:\n%s"},
    StringResource{stringid::kImportFileReplaced,
                   "The import file was replaced while it was being opened, so nothing was imported or deleted:\n%s",
                   "Файл импорта был заменён во время открытия, поэтому ничего не импортировано и не удалено:\n%s"},
    StringResource{stringid::kEnterInteger, "Please enter an integer.", "Введите целое число."},
    StringResource{stringid::kEnterNumber, "Please enter a number.", "Введите число."},
    StringResource{stringid::kEnterIntegerInRange, "Please enter an integer between %1 and %2.",
                   "Введите целое число от %1 до %2."},
    StringResource{stringid::kEnterAtMostCharacters, "Please enter no more than %1 characters.",
                   "Введите не более %1 символов."},
};

static_assert(std::is_sorted(kStrings.begin(), kStrings.end(),
                             [](const StringResource& a, const StringResource& b) { return a.id < b.id; }));

InterfaceLanguage g_language = InterfaceLanguage::English;

}  // namespace

void setInterfaceLanguage(InterfaceLanguage language) { g_language = language; }

InterfaceLanguage interfaceLanguage() { return g_language; }

QString LoadResString(unsigned id) {
    const auto found = std::lower_bound(kStrings.begin(), kStrings.end(), id,
                                        [](const StringResource& entry, unsigned key) { return entry.id < key; });
    if (found == kStrings.end() || found->id != id) return {};
    return QString::fromUtf8(g_language == InterfaceLanguage::Russian ? found->russian : found->english);
}

QString formatResString(unsigned id, double value) {
    QString text = LoadResString(id);
    const qsizetype at = text.indexOf(QLatin1String("%g"));
    if (at >= 0) text.replace(at, 2, QString::fromStdString(formatC("%g", value)));
    return text;
}

QString formatResString(unsigned id, const QString& value) {
    QString text = LoadResString(id);
    const qsizetype at = text.indexOf(QLatin1String("%s"));
    if (at >= 0) text.replace(at, 2, value);
    return text;
}

}  // namespace halvo::core
