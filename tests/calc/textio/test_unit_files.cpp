// Output units replace what stood at their path: a longer file is cut to
// what the unit writes, and a new file holds only that. Their records reach
// the file in large blocks.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "calc/textio/unit_table.h"
#include "unit_test_files.h"

namespace halvo::io {
namespace {

TEST(UnitFiles, AnOutputUnitReplacesALongerFileAndCreatesANewOne) {
    const TestFolder folder;
    std::ofstream(folder / "old.txt", std::ios::binary) << std::string(100000, 'o');
    UnitTable files;
    ASSERT_TRUE(files.openForWriting(1, (folder / "old.txt").string()));
    ASSERT_TRUE(files.openForWriting(2, (folder / "new.txt").string()));
    files.writeLine(1, "replaced");
    files.writeLine(2, "created");
    files.closeAll();
    EXPECT_EQ(contentOf(folder / "old.txt"), "replaced\r\n");
    EXPECT_EQ(contentOf(folder / "new.txt"), "created\r\n");
}

// Result files run to megabytes: their writes go out in blocks of 256 KB,
// not of the file system's 4 KB, so that a run makes few system calls.
TEST(UnitFiles, RecordsReachTheFileInBlocksOf256KB) {
    const TestFolder folder;
    const std::filesystem::path path = folder / "big.txt";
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

}  // namespace
}  // namespace halvo::io
