// The case files share one disk: the space a log sets aside ahead of its
// lines never costs another file its room. Where a file's write finds the
// disk full, the log gives back what it holds beyond its text and the room
// for its last message, and the write is tried again. The disk is played
// (see played_disk.h): one space for the calls of every file.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "calc/textio/line_log.h"
#include "calc/textio/unit_table.h"
#include "played_disk.h"
#include "../case_files.h"

namespace halvo::io {
namespace {

constexpr int kLog = 15;
constexpr int kResults = 12;
constexpr int kListing = 13;

constexpr int kNodes = 300;

// A run's files: progress lines in the log as the nodes go, results that
// fill a block during the run, a listing written at its close, and more
// progress lines after it.
std::string nodeName(int node) { return "C" + std::to_string(10000 + node); }
std::string flowLines(int node) { return " NODE- " + nodeName(node) + "   STAGE-FLOW\r\n NO ERRORS\r\n"; }
std::string jetLine(int node) { return " NODE- " + nodeName(node) + "   STAGE-JET\r\n"; }
const std::string kResultsRecord = std::string(998, 'r') + "\r\n";
const std::string kListingRecord = std::string(726, 'l') + "\r\n";

struct CaseTexts {
    std::string log, results, listing;

    CaseTexts() {
        for (int node = 0; node < kNodes; ++node) {
            log += flowLines(node);
            results += kResultsRecord;
            listing += kListingRecord;
        }
        for (int node = 0; node < kNodes; ++node) log += jetLine(node);
    }
    std::size_t size() const { return log.size() + results.size() + listing.size(); }
};

// What one run on the played disk left.
struct Outcome {
    bool logFailed, resultsFailed, listingFailed, lastFitted;
    std::string log, results, listing;
};

// Writes the case's files as a run does, ends the log with a last message,
// and closes them.
Outcome writeCase(const std::string& lastMessage) {
    const ::halvo::testing::CaseFolder folder;
    UnitTable files;
    EXPECT_TRUE(files.openForWriting(kLog, folder.file("case.ERR").string(), RecordText::Utf8, Flushing::Lines));
    EXPECT_TRUE(files.openForWriting(kResults, folder.file("case.RES").string()));
    EXPECT_TRUE(files.openForWriting(kListing, folder.file("case.LIS").string()));
    for (int node = 0; node < kNodes; ++node) {
        files.writePartial(kLog, flowLines(node));
        files.writePartial(kResults, kResultsRecord);
        files.writePartial(kListing, kListingRecord);
    }
    files.close(kListing);
    for (int node = 0; node < kNodes; ++node) files.writePartial(kLog, jetLine(node));
    files.close(kResults);
    Outcome outcome{files.writeFailed(kLog), files.writeFailed(kResults), files.writeFailed(kListing), false, {}, {}, {}};
    outcome.lastFitted = files.writeLastLine(kLog, lastMessage);
    files.closeAll();
    outcome.log = ::halvo::testing::readFile(folder.file("case.ERR"));
    outcome.results = ::halvo::testing::readFile(folder.file("case.RES"));
    outcome.listing = ::halvo::testing::readFile(folder.file("case.LIS"));
    return outcome;
}

// On a disk that holds the files and the room, every file is written whole,
// however much the log had set aside, and the last message still fits. One
// byte less, and the file written last fails, with the log's lines whole
// and its last message in the room.
TEST(SharedDiskSpace, TheLogsSpaceAheadGoesBackWhereAnotherFileNeedsIt) {
    const CaseTexts texts;
    const std::string message(LineLog::kLastLinesRoom - 2, 'M');
    const std::size_t needed = texts.size() + LineLog::kLastLinesRoom;
    const struct {
        const char* name;
        std::size_t space;
        bool resultsFit;
    } cases[] = {{"a disk of the files and the room", needed, true}, {"one byte less", needed - 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::PlayedDisk disk({.space = c.space});
        const Outcome outcome = writeCase(message);
        EXPECT_FALSE(outcome.logFailed);
        EXPECT_FALSE(outcome.listingFailed);
        EXPECT_EQ(outcome.resultsFailed, !c.resultsFit);
        EXPECT_TRUE(outcome.lastFitted);
        EXPECT_EQ(outcome.log, texts.log + message + "\r\n");
        EXPECT_EQ(outcome.listing, texts.listing);
        EXPECT_EQ(outcome.results, c.resultsFit ? texts.results : texts.results.substr(0, texts.results.size() - 1));
        if (c.resultsFit) {
            EXPECT_EQ(disk.held(), needed);
        }
    }
}

}  // namespace
}  // namespace halvo::io
