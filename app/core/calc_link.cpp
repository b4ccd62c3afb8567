// Calling the calculation library and handling the case files it works on.

#include "app/core/calc_link.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <optional>
#include <vector>
#include <ctime>
#include <random>

#include "calc/run/case_file_names.h"

#include "app/core/error_code_description.h"
#include "app/core/halvo_dll.h"
#include "app/core/language_tags.h"
#include "app/core/message_notifier.h"
#include "app/core/node.h"
#include "app/core/nodes.h"
#include "app/core/string_resources.h"

namespace halvo::core {
namespace {

constexpr qsizetype kMaxTempFolderLength = 4095;
constexpr int kTempNumberCount = 32768;  // the numbers 0..32767 of a temporary name

const QString kCalcErrorCaption = QStringLiteral("Ошибка расчёта");

// The default presenter: both texts go to the message notifier.
class NotifierCalcErrorPresenter final : public ICalcErrorPresenter {
public:
    void showCalcError(const QString& description, const QString& errorFileText) override {
        const QString text =
            errorFileText.isEmpty() ? description : description + QStringLiteral("\n\n") + errorFileText;
        showMessage(text, kCalcErrorCaption, MessageIcon::Error);
    }
};

// What the user interface plugs into the link.
struct CalcLinkHooks {
    ICalcErrorPresenter* presenter = nullptr;
    std::function<bool()> controlKeyHeld;
};

CalcLinkHooks& hooks() {
    static CalcLinkHooks installed;
    return installed;
}

ICalcErrorPresenter& presenter() {
    static NotifierCalcErrorPresenter fallback;
    return hooks().presenter ? *hooks().presenter : fallback;
}

bool controlKeyHeld() { return hooks().controlKeyHeld && hooks().controlKeyHeld(); }

QString languageTag() {
    return interfaceLanguage() == InterfaceLanguage::Russian ? QStringLiteral("ru-RU") : QStringLiteral("en-US");
}

void removeFile(const QString& path) {
    if (!path.isEmpty()) QFile::remove(path);
}

}  // namespace

void setCalcErrorPresenter(ICalcErrorPresenter* presenter) { hooks().presenter = presenter; }

void setControlKeyQuery(std::function<bool()> query) { hooks().controlKeyHeld = std::move(query); }

QString caseFilePath(const QString& path, const char* extension) {
    const auto name = casefiles::caseFileName(QFile::encodeName(path).toStdString(), extension);
    return name ? QFile::decodeName(QByteArray::fromStdString(*name)) : QString();
}

CalcTempFolder::CalcTempFolder(const QString& parentFolder)
    : m_dir(QDir(parentFolder).filePath(QStringLiteral("halvo-XXXXXX"))) {}

QString createUniqueTempFileName(const QString& folder, const QString& prefix) {
    if (folder.isEmpty() || folder.size() > kMaxTempFolderLength) return {};
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
    std::uniform_int_distribution<int> number(0, kTempNumberCount - 1);
    const QDir dir(folder);
    for (int attempt = 0; attempt < kTempNumberCount; ++attempt) {
        const QString name = dir.filePath(QStringLiteral("halvo_%1%2.dat").arg(prefix).arg(number(generator)));
        if (!QFileInfo::exists(name)) return name;
    }
    return {};
}

QString originalFileNameToErrorFileName(const QString& path) { return caseFilePath(path, ".ERR"); }

QString readErrorFile(const QString& path, bool remove) {
    const QString errorPath = originalFileNameToErrorFileName(path);
    if (errorPath.isEmpty()) return {};
    QFile file(errorPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray text;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n')) line.chop(1);
        if (line.endsWith('\r')) line.chop(1);
        text += line + "\r\n";
    }
    file.close();
    if (remove) removeTempFiles(path);
    return QString::fromUtf8(text);
}

void removeTempFiles(const QString& path) { removeFile(originalFileNameToErrorFileName(path)); }

void removeAllTempFile(const QString& resPath) {
    const QString datPath = caseFilePath(resPath, ".dat");
    const QString lisPath = caseFilePath(resPath, ".LIS");
    const QString ploPath = caseFilePath(resPath, ".PLO");
    const QString errPath = caseFilePath(resPath, ".ERR");
    if (controlKeyHeld()) {
        showMessage(QStringLiteral("Start remove files: \n\t- %1;\n\t- %2;\n\t- %3;\n\t- %4.")
                        .arg(datPath, lisPath, ploPath, resPath),
                    QStringLiteral("Debug message."), MessageIcon::Information);
    }
    for (const QString& path : {datPath, lisPath, ploPath, errPath, resPath}) removeFile(path);
}

namespace {

// What a failed library call leaves for the user: the description of its
// code and the text of its error file, which is deleted once read.
struct KernelFailure {
    QString description;
    QString errorFileText;
};

std::optional<KernelFailure> callKernel(const QString& inputPath) {
    const QByteArray encoded = QFile::encodeName(inputPath);
    std::int32_t ierr = 0;
    std::int32_t idummy = 0;
    HALVO_DLL(encoded.constData(), static_cast<std::int32_t>(encoded.size()), &ierr, &idummy);
    if (ierr == 0) return std::nullopt;
    const QString errorFileText = readErrorFile(inputPath, true);
    return KernelFailure{ErrorCodeDescription::instance().getErrorDescription(ierr, languageTag()), errorFileText};
}

}  // namespace

void runKernel(const QString& inputPath) {
    if (const std::optional<KernelFailure> failure = callKernel(inputPath))
        presenter().showCalcError(failure->description, failure->errorFileText);
}

bool calculateProject(CNodes& nodes, const CalcRunSetup& setup) {
    // What the run has to tell the user waits until its case files and
    // folder are gone: none is left behind while a message box is open, nor
    // when the program ends with one open. The user sees the same messages in
    // the same order.
    std::optional<KernelFailure> failure;
    std::vector<HeldMessage> messages;
    bool ran = false;
    {
        const CalcTempFolder folder(setup.parentFolder.isEmpty() ? QDir::tempPath() : setup.parentFolder);
        MessageHold hold;
        const QString inputPath = createUniqueTempFileName(folder.path(), QStringLiteral("calc"));
        ran = !inputPath.isEmpty() && nodes.exportToTextFile(inputPath);
        if (ran) {
            const auto reach = [&setup](CalcRunStage stage) {
                if (setup.onStage) setup.onStage(stage);
            };
            reach(CalcRunStage::InputWritten);
            if (setup.beforeKernel) setup.beforeKernel(inputPath);
            failure = callKernel(inputPath);
            reach(CalcRunStage::KernelReturned);
            const QString resPath = caseFilePath(inputPath, ".RES");
            nodes.loadResults(resPath);
            reach(CalcRunStage::ResultsRead);
            messages = hold.take();
            // The debug box lists the files before they go, as it is meant to.
            removeAllTempFile(resPath);
        } else {
            messages = hold.take();
        }
    }
    if (failure) presenter().showCalcError(failure->description, failure->errorFileText);
    showMessages(messages);
    return ran;
}

bool checkNodeRecord(const CNode& node, ICalcErrorPresenter& presenter, const QString& storedLanguageTag,
                     const QString& parentFolder) {
    const CalcTempFolder folder(parentFolder.isEmpty() ? QDir::tempPath() : parentFolder);
    const QString recordPath = caseFilePath(createUniqueTempFileName(folder.path(), QStringLiteral("calc")), ".tmp");
    if (recordPath.isEmpty()) return false;
    QFile record(recordPath);
    const QByteArray content = node.toString().toLatin1();
    if (!record.open(QIODevice::WriteOnly) || record.write(content) != content.size() || !record.flush()) return false;
    record.close();

    const QByteArray encoded = QFile::encodeName(recordPath);
    const std::int32_t lang = storedLanguageTag == kEnglishTag ? 0 : 1;
    std::int32_t ierr = 0;
    std::int32_t iwarn = 0;
    ERRORINPUT(encoded.constData(), static_cast<std::int32_t>(encoded.size()), &lang, &ierr, &iwarn);
    if (ierr == 0) return true;
    const QString errorFileText = readErrorFile(recordPath, true);
    const QString description = ErrorCodeDescription::instance().getErrorDescription(ierr, storedLanguageTag);
    presenter.showCalcError(description, errorFileText);
    return false;
}

}  // namespace halvo::core
