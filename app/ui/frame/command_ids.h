/*
 * Menu command identifiers. Handlers compare an action's stored value against these constants, so
 * each id must stay distinct. The file and window commands sit in one numeric block and the data
 * and language commands in another, lower one.
 */
#pragma once
// The command ids of the main window's menu; each QAction carries its id in data().

namespace halvo::ui::cmd {

inline constexpr unsigned kFileNew = 57600;
inline constexpr unsigned kFileOpen = 57601;
inline constexpr unsigned kFileSave = 57603;
inline constexpr unsigned kFileSaveAs = 57604;
inline constexpr unsigned kPrintSetup = 57606;
inline constexpr unsigned kPrint = 57607;
inline constexpr unsigned kPrintPreview = 57609;
// kRecentFileFirst through kRecentFileLast is an inclusive run of 16 consecutive ids, one per
// recent-file slot; no other command may take an id inside it.
inline constexpr unsigned kRecentFileFirst = 57616;
inline constexpr unsigned kRecentFileLast = 57631;
inline constexpr unsigned kAbout = 57664;
inline constexpr unsigned kExit = 57665;
inline constexpr unsigned kNextPane = 57680;
inline constexpr unsigned kPreviousPane = 57681;
inline constexpr unsigned kStatusBar = 59393;
// Ids added to this lower block must not collide with those above.
inline constexpr unsigned kImportData = 32771;
inline constexpr unsigned kExportData = 32772;
inline constexpr unsigned kCopyGraph = 32773;
inline constexpr unsigned kCopyTable = 32774;
inline constexpr unsigned kRussianLanguage = 32775;
inline constexpr unsigned kEnglishLanguage = 32776;
inline constexpr unsigned kSaveGraphToFile = 32777;
inline constexpr unsigned kViewHelp = 32793;

}  // namespace halvo::ui::cmd
