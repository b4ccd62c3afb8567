// Output units replace what stood at their path: a longer file is cut to
// what the unit writes, and a new file holds only that. Their records reach
// the file in large blocks, or a log's each line as soon as it ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "calc/textio/unit_table.h"
#include "../case_files.h"

namespace halvo::io {
namespace {

TEST(UnitFiles, AnOutputUnitReplacesALongerFileAndCreatesANewOne) {
    const testing::CaseFolder folder;
    std::ofstream(folder.file("old.txt"), std::ios::binary) << std::string(100000, 'o');
    UnitTable files;
    ASSERT_TRUE(files.openForWriting(1, folder.file("old.txt").string()));
    ASSERT_TRUE(files.openForWriting(2, folder.file("new.txt").string()));
    files.writeLine(1, "replaced");
    files.writeLine(2, "created");
    files.closeAll();
    EXPECT_EQ(testing::readFile(folder.file("old.txt")), "replaced\r\n");
    EXPECT_EQ(testing::readFile(folder.file("new.txt")), "created\r\n");
}

// Result files run to megabytes: their writes go out in blocks of 256 KB,
// not of the file system's 4 KB, so that a run makes few system calls.
TEST(UnitFiles, RecordsReachTheFileInBlocksOf256KB) {
    const testing::CaseFolder folder;
    const std::filesystem::path path = folder.file("big.txt");
    UnitTable files;
    ASSERT_TRUE(files.openForWriting(1, path.string()));
    const std::string record(98, 'r');  // 100 bytes with CR LF
    for (int i = 0; i < 2000; ++i) files.writeLine(1, record);
    EXPECT_EQ(std::filesystem::file_size(path), 0u) << "200 KB written before the first block is full";
    for (int i = 0; i < 1000; ++i) files.writeLine(1, record);
    EXPECT_EQ(std::filesystem::file_size(path), 256u * 1024u);
    files.closeAll();
    EXPECT_EQ(std::filesystem::file_size(path), 300000u);
}

// A log keeps on disk what was written before a failure: every complete
// line is in the file at once, a line still open only once it ends.
TEST(UnitFiles, ALogsLinesReachTheFileAsTheyEnd) {
    const testing::CaseFolder folder;
    const std::filesystem::path path = folder.file("run.log");
    UnitTable files;
    ASSERT_TRUE(files.openForWriting(1, path.string(), RecordText::Utf8, Flushing::Lines));
    files.writeLine(1, "first");
    EXPECT_EQ(testing::readFile(path), "first\r\n");
    files.writePartial(1, "sec");
    EXPECT_EQ(testing::readFile(path), "first\r\n");
    files.writeLine(1, "ond");
    EXPECT_EQ(testing::readFile(path), "first\r\nsecond\r\n");
    files.writePartial(1, "third\r\nfour");
    EXPECT_EQ(testing::readFile(path), "first\r\nsecond\r\nthird\r\n");
    files.closeAll();
    EXPECT_EQ(testing::readFile(path), "first\r\nsecond\r\nthird\r\nfour");
}

}  // namespace
}  // namespace halvo::io
