#pragma once
// The program's side of the calculation library: the temporary case files of
// a run or a check, the call of the library, the error file it leaves and the
// removal of the case files. Paths reach the library as the file system's
// bytes; the error file is read as UTF-8.

#include <QString>
#include <QTemporaryDir>
#include <functional>

namespace halvo::core {

class CNode;
class CNodes;

// Shows a failed run or check: the description of the library's code and the
// text of its error file. The user interface installs the calculation error
// dialog; tests record what would be shown.
class ICalcErrorPresenter {
public:
    virtual ~ICalcErrorPresenter() = default;
    virtual void showCalcError(const QString& description, const QString& errorFileText) = 0;
};

// Installs the presenter (not owned); nullptr restores the default, which
// passes both texts to the message notifier.
void setCalcErrorPresenter(ICalcErrorPresenter* presenter);

// Installs the query that tells whether the Ctrl key is held down; an empty
// function restores the default, which answers false.
void setControlKeyQuery(std::function<bool()> query);

// A private folder (mode 0700) for the case files of one run or check; it is
// removed, with everything in it, when the object goes.
class CalcTempFolder {
public:
    explicit CalcTempFolder(const QString& parentFolder);
    bool isValid() const { return m_dir.isValid(); }
    // The folder, or "" when it could not be made.
    QString path() const { return isValid() ? m_dir.path() : QString(); }

private:
    QTemporaryDir m_dir;
};

// "<folder>/halvo_<prefix><n>.dat" for a pseudo-random n in 0..32767 that
// names no existing file; the file is not created. "" when the folder is ""
// or longer than 4095 characters, or when 32768 candidates were all taken.
QString createUniqueTempFileName(const QString& folder, const QString& prefix);

// The case file of `path` with the given extension (".RES", ".tmp", ...),
// by the naming rule the library uses; "" when the path names no case.
QString caseFilePath(const QString& path, const char* extension);

// The error file of a case: the extension of the file name replaced by
// ".ERR" (folders keep their names). "" for a path that names no case.
QString originalFileNameToErrorFileName(const QString& path);

// The text of the error file of the case `path`, each line followed by CR LF;
// "" when there is none. With `remove`, the error file is deleted afterwards.
QString readErrorFile(const QString& path, bool remove);

// Deletes the error file of the case `path`.
void removeTempFiles(const QString& path);

// Deletes the five case files of a run, given its results file: the ".dat"
// input, the listing, the jet profile, the error file and the results file.
// With the Ctrl key held down, a "Debug message." box lists them first.
void removeAllTempFile(const QString& resPath);

// Runs the library on the input file; a non-zero code shows its description
// in the interface language with the error file text, which is then deleted.
void runKernel(const QString& inputPath);

// The points of a run at which calculateProject reports its progress.
enum class CalcRunStage {
    InputWritten,    // the input file holds every node; the library runs next
    KernelReturned,  // the library has returned (and any error was shown)
    ResultsRead,     // the results file has been read into the nodes
};

// How calculateProject carries out a run; the defaults serve the program.
struct CalcRunSetup {
    // Where the private folder of the run is made; "" means the system's
    // temporary folder.
    QString parentFolder;
    // Called with the input path after the input file has been written and
    // before the library runs.
    std::function<void(const QString& inputPath)> beforeKernel;
    // Called at each stage of a run, in order.
    std::function<void(CalcRunStage stage)> onStage;
};

// The whole calculation of a project: writes every node into a new input
// file in a private folder, runs the library, reads the results into the
// nodes and deletes the case files and the folder. False, without a message
// of its own, when no input file could be made; true once the library ran.
bool calculateProject(CNodes& nodes, const CalcRunSetup& setup = {});

// The library's check of one node: its record, without line end, as the
// ".tmp" file of a private folder under `parentFolder` ("" = the system's
// temporary folder). `storedLanguageTag` is the application's interface
// language tag as stored: the library writes its messages in English for
// "en-US" and in Russian for any other tag. A failure goes to `presenter`
// with the description of the code for that tag and the text of the error
// file. The folder is removed on every way out. False also when no record
// file could be written.
bool checkNodeRecord(const CNode& node, ICalcErrorPresenter& presenter, const QString& storedLanguageTag,
                     const QString& parentFolder = {});

}  // namespace halvo::core
