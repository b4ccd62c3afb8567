// A recording unit table keeps writes and console lines in their order and
// makes them on the files' table only when replayed; a thread writes through
// the table it is given.

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "calc/textio/unit_table.h"
#include "../case_files.h"

namespace halvo::io {
namespace {

TEST(UnitRecording, ReplayMakesTheWritesInTheirOrderOnTheTarget) {
    const testing::CaseFolder folder;
    UnitTable files;
    ASSERT_TRUE(files.openForWriting(1, folder.file("a.txt").string(), RecordText::Latin1));
    ASSERT_TRUE(files.openForWriting(2, folder.file("b.txt").string()));

    UnitTable recorded;
    recorded.startRecording();
    recorded.writeLine(1, "first");
    recorded.writePartial(2, "part ");
    recorded.writeConsoleLine(" PROGRESS A");
    recorded.writeLine(2, "whole");
    recorded.writeLine(1, "caf\xe9");  // Latin-1, converted when made
    recorded.writeLine(3, "to a unit not open: dropped");
    recorded.writeConsoleLine(" PROGRESS B");
    files.writeLine(1, "before the replay");

    ::testing::internal::CaptureStdout();
    recorded.replayOnto(files);
    recorded.replayOnto(files);  // nothing is kept twice
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " PROGRESS A\n PROGRESS B\n");
    files.closeAll();
    EXPECT_EQ(testing::readFile(folder.file("a.txt")), "before the replay\r\nfirst\r\ncaf\xc3\xa9\r\n");
    EXPECT_EQ(testing::readFile(folder.file("b.txt")), "part whole\r\n");
}

TEST(UnitRecording, AThreadWritesThroughTheTableItIsGiven) {
    UnitTable own;
    own.startRecording();
    std::thread([&own] {
        const UnitsOfThisThread bound(own);
        EXPECT_EQ(&units(), &own);
        units().writeConsoleLine(" FROM THE THREAD");
    }).join();
    EXPECT_NE(&units(), &own);
    ::testing::internal::CaptureStdout();
    own.replayOnto(units());
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), " FROM THE THREAD\n");
}

}  // namespace
}  // namespace halvo::io
