// One whole calculation: names the case files, reads the settings and the
// nodes, runs the stages in their fixed order and leaves through one exit.

#include <optional>
#include <string>
#include <utility>

#include "calc/models/agggf_com.h"
#include "calc/run/entry_points.h"
#include "calc/run/file_com.h"
#include "calc/run/flow_com.h"
#include "calc/run/input_file.h"
#include "calc/run/jet_stages.h"
#include "calc/textio/list_reader.h"
#include "calc/textio/unit_table.h"
#include "calc/run/listing.h"
#include "calc/run/outflow_stages.h"
#include "calc/run/results_file.h"
#include "calc/run/run_codes.h"
#include "calc/run/run_messages.h"
#include "calc/run/solver_settings.h"
#include "calc/run/stages.h"

namespace halvo::run {
namespace {

io::UnitTable& out() { return io::units(); }

// The result units whose writes must all succeed for the run to succeed.
constexpr int kResultUnits[] = {kResultsUnit, kListingUnit, kProfileUnit, kErrorUnit};

bool resultWriteFailed() {
    for (int unit : kResultUnits)
        if (out().writeFailed(unit)) return true;
    return false;
}

// The name of the first of the .RES, .LIS and .PLO files whose write or
// close failed.
std::optional<std::string> failedResultFile() {
    if (out().writeFailed(kResultsUnit)) return FILECOM.FNRES;
    if (out().writeFailed(kListingUnit)) return FILECOM.FNLIS;
    if (out().writeFailed(kProfileUnit)) return FILECOM.FNPLO;
    return std::nullopt;
}

// The message of a result file that failed, written into the room that the
// error file keeps for it: it reaches the file whole however full the disk.
void writeResultFileFailed(const std::string& name) {
    if (out().writeLastLine(kErrorUnit, "")) out().writeLastLine(kErrorUnit, resultFileFailedMessage(name));
}

// An input named like one of its own result files would be replaced by it.
bool namesOwnResultFile(std::string_view inputPath) {
    for (const std::string* name : {&FILECOM.FNRES, &FILECOM.FNLIS, &FILECOM.FNPLO, &FILECOM.FNERR})
        if (inputPath == *name) return true;
    return false;
}

// The run's progress and error log: each line reaches the file whole as it
// is written, so that a run that fills the disk leaves what fitted of it,
// and the file keeps room for the message of a file that failed.
bool openErrorFile() { return createErrorFile(io::Flushing::Lines); }

// Their records hold the input's Latin-1 texts; the files are UTF-8.
bool createResultFile(int unit, const std::string& name) {
    return out().openForWriting(unit, name, io::RecordText::Latin1);
}

// Creates the .RES, .LIS and .PLO files in this order; the name of the first
// one that cannot be created, or nothing.
std::optional<std::string> createResultFiles() {
    for (const auto& [unit, name] : {std::pair{kResultsUnit, &FILECOM.FNRES}, std::pair{kListingUnit, &FILECOM.FNLIS},
                                     std::pair{kProfileUnit, &FILECOM.FNPLO}})
        if (!createResultFile(unit, *name)) return *name;
    return std::nullopt;
}

SolverSettings readSettings() {
    SolverSettings settings;
    int warning = 0;
    if (!out().openForReading(kSettingsUnit, FILECOM.FNINI)) {
        warning = 610;
    } else {
        warning = RDINI(out().remainingLines(kSettingsUnit), settings);
        if (warning != 0) settings = SolverSettings{};
        else applySettingsFloors(settings);
    }
    if (warning != 0) {
        out().writeLine(kErrorUnit, "");
        out().writeLine(kErrorUnit, settingsWarningLine(warning));
    }
    return settings;
}

void writeError(const std::string& message) {
    out().writeLine(kErrorUnit, "");
    out().writeLine(kErrorUnit, message);
}

// Steps 7 to 17; returns the run's code.
int runStages(io::ListReader& reader, const SolverSettings& settings, std::optional<RunContext>& run) {
    int nodeCount = 0;
    if (const int ierr = readNodeCount(reader, nodeCount); ierr != 0) {
        writeError(ierr == code::kTooManyNodes ? tooManyNodesMessage() : countInvalidMessage(FILECOM.FNDAT));
        return ierr;
    }
    run.emplace(nodeCount);
    run->settings = settings;
    writePlaceholderResults(kResultsUnit, *run);
    out().close(kResultsUnit);
    if (resultWriteFailed()) return code::kResultFileFailed;

    if (readNodeRecords(reader, run->input) != 0) {
        writeError(recordsInvalidMessage(FILECOM.FNDAT));
        return code::kInputInvalid;
    }
    listing::writeInputData(*run);
    if (const int ierr = correctInputs(*run); ierr != 0) return ierr;

    listing::writeBleedTitle();
    // The outflows start before the jet stages' threads are made.
    OutflowStages outflows(*run);
    JetStages jets(*run);
    const int outflowCode = outflows.finish([&jets](int node) {
        if (resultWriteFailed()) return code::kResultFileFailed;
        jets.outflowKnown(node);
        return 0;
    });
    if (outflowCode != 0) return outflowCode;
    listing::writeJetThrust(*run);
    listing::writeJetTitle();
    const int jetCode = jets.finish([](int) { return resultWriteFailed() ? code::kResultFileFailed : 0; });
    if (jetCode != 0) return jetCode;
    if (!createResultFile(kResultsUnit, FILECOM.FNRES)) {
        writeResultFileFailed(FILECOM.FNRES);
        return code::kResultFileFailed;
    }
    WRRES(kResultsUnit, *run);
    return code::kSuccess;
}

// The common exit. Every case file is closed before the code is decided,
// since a buffered write may fail only when its file is closed. A failed
// result file turns a success into 604 with its message; a failed error file
// gives 604 whatever the run found, as its message is lost (only a missing
// input keeps its 602), and names itself where no result file failed.
std::int32_t closeCaseFiles(std::int32_t ierr) {
    for (int unit : {kInputUnit, kResultsUnit, kListingUnit, kProfileUnit, kSettingsUnit}) out().close(unit);
    const bool errorFileOpen = out().isOpen(kErrorUnit);
    std::optional<std::string> failed;
    if (ierr == code::kSuccess || ierr == code::kResultFileFailed) failed = failedResultFile();
    if (!failed && errorFileOpen && out().writeFailed(kErrorUnit) && ierr != code::kInputNotFound)
        failed = FILECOM.FNERR;
    if (failed) {
        if (errorFileOpen) writeResultFileFailed(*failed);
        ierr = code::kResultFileFailed;
    }
    out().close(kErrorUnit);
    if (errorFileOpen && out().writeFailed(kErrorUnit) && ierr != code::kInputNotFound)
        ierr = code::kResultFileFailed;
    return ierr;
}

}  // namespace

std::int32_t runCalculation(std::string_view path) {
    if (SETFILES(path) != 0) return code::kInvalidCaseName;
    const std::string inputPath(withoutTrailingBlanks(path));
    if (namesOwnResultFile(inputPath)) return code::kInvalidCaseName;

    // The error file is created first, so that a result file that cannot be
    // created is reported in it.
    int ierr = code::kSuccess;
    if (!out().openForReading(kInputUnit, inputPath)) {
        if (openErrorFile()) writeError(inputNotFoundMessage(FILECOM.FNDAT));
        ierr = code::kInputNotFound;
    } else if (!openErrorFile()) {
        ierr = code::kResultFileFailed;
    } else if (const auto failed = createResultFiles()) {
        writeResultFileFailed(*failed);
        ierr = code::kResultFileFailed;
    } else {
        FLOWCOM.IUNIT = kErrorUnit;
        models::AGGGFCOM.IUNITA = kErrorUnit;
        const SolverSettings settings = readSettings();
        out().writeLine(kErrorUnit, "");
        out().writeLine(kErrorUnit, kRuntimeErrors);
        io::ListReader reader(out().remainingText(kInputUnit));
        std::optional<RunContext> run;
        ierr = runStages(reader, settings, run);
    }
    return closeCaseFiles(ierr);
}

}  // namespace halvo::run
