#pragma once
// The program's string resources: one table keyed by numeric id, with an
// English and a Russian text for each id, chosen by the interface language.

#include <QString>

namespace halvo::core {

enum class InterfaceLanguage { English, Russian };

// The language of LoadResString; English until set.
void setInterfaceLanguage(InterfaceLanguage language);
InterfaceLanguage interfaceLanguage();

// Ids of the strings the program's logic uses itself.
namespace stringid {
inline constexpr unsigned kOleInitializationFailed = 100;
inline constexpr unsigned kApplicationTitle = 57344;
// The status bar: the idle text of the message area and the lock-key indicators.
inline constexpr unsigned kIdleMessage = 57345;
inline constexpr unsigned kIndicatorCapsLock = 59137;
inline constexpr unsigned kIndicatorNumLock = 59138;
inline constexpr unsigned kIndicatorScrollLock = 59139;
inline constexpr unsigned kUntitled = 61440;
inline constexpr unsigned kCreateSplitterError = 61446;
// The node list's columns.
inline constexpr unsigned kNodeIdColumn = 61450;
inline constexpr unsigned kRuptureTypeColumn = 61451;
// The validating edits' warnings.
inline constexpr unsigned kIncorrectValueTitle = 61452;
inline constexpr unsigned kValueOutOfRange = 61453;
inline constexpr unsigned kUnsupportedSymbol = 61454;
inline constexpr unsigned kVeryLongString = 61455;
inline constexpr unsigned kDataFileFilter = 61464;
// The node dialog's field check: the text of property number n is 61490 + n
// up to n = 14; 15 shares 61504 and 16 (the ambient pressure) is 61543.
inline constexpr unsigned kIncorrectNodeId = 61490;
inline constexpr unsigned kIncorrectDistanceToTarget = 61504;
inline constexpr unsigned kUnableToCreateFile = 61509;
inline constexpr unsigned kErrorCaption = 61510;
inline constexpr unsigned kProjectFileFilter = 61511;
inline constexpr unsigned kChangeLanguageError = 61512;
inline constexpr unsigned kUnknownLanguage = 61513;
inline constexpr unsigned kErrorLoadingProjectFile = 61522;
inline constexpr unsigned kRuptureAreaDefaultUsed = 61523;
inline constexpr unsigned kImportDataError = 61529;
inline constexpr unsigned kSaveChangesQuestion = 61537;
inline constexpr unsigned kMinimumDistance = 61540;
inline constexpr unsigned kPipeEndsGapLimit = 61541;
inline constexpr unsigned kOutflowAreaLimit = 61542;
inline constexpr unsigned kIncorrectAmbientPressure = 61543;
// A node name that the plain-text input record cannot carry ("%s" the name,
// "%d" the longest name the place that refuses it takes).
inline constexpr unsigned kNodeNameNotWritable = 61600;
// The longest name a rename in the node list takes ("%d").
inline constexpr unsigned kRenameLengthLimit = 61605;
// Help that no browser could show: where the page is ("%s").
inline constexpr unsigned kHelpNotOpened = 61606;
// An import file named on the command line by bytes that are not valid in
// the system's encoding ("%s" the name as far as it can be read).
inline constexpr unsigned kImportNameNotReadable = 61620;
// An import and delete that kept its file ("%s" the file): lines that are
// not blank follow the records its count announces, or its count line when
// it announces none; what follows could not be read to its end; its name no
// longer leads to the file that was read.
inline constexpr unsigned kImportFileKept = 61630;
inline constexpr unsigned kImportFileKeptNoNodes = 61631;
inline constexpr unsigned kImportFileKeptUnread = 61632;
inline constexpr unsigned kImportFileKeptReplaced = 61633;
// A received import whose name leads into a process's own files, and one
// whose name led elsewhere once the file was opened ("%s" the name).
inline constexpr unsigned kImportNameIntoProcessFiles = 61634;
inline constexpr unsigned kImportFileReplaced = 61635;
// Prompts of the dialog data exchange for a field it cannot read.
inline constexpr unsigned kEnterInteger = 61712;
inline constexpr unsigned kEnterNumber = 61713;
inline constexpr unsigned kEnterIntegerInRange = 61714;
inline constexpr unsigned kEnterAtMostCharacters = 61716;
}  // namespace stringid

// The string with this id in the current interface language; "" when the
// table has no such id.
QString LoadResString(unsigned id);

// The string with this id with its "%g" replaced by the value in the C conventions.
QString formatResString(unsigned id, double value);

// The string with this id with its "%s" replaced by the text.
QString formatResString(unsigned id, const QString& text);

}  // namespace halvo::core
