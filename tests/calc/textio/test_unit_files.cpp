// Output units replace what stood at their path: a longer file is cut to
// what the unit writes, and a new file holds only that. Their records reach
// the file in large blocks.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "calc/textio/unit_table.h"

namespace halvo::io {
namespace {

std::string contentOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(UnitFiles, AnOutputUnitReplacesALongerFileAndCreatesANewOne) {
    std::string pattern = (std::filesystem::temp_directory_path() / "halvo_files_XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
    std::ofstream(folder / "old.txt", std::ios::binary) << std::string(100000, 'o');
    UnitTable files;
    ASSERT_TRUE(files.openForWriting(1, (folder / "old.txt").string()));
    ASSERT_TRUE(files.openForWriting(2, (folder / "new.txt").string()));
    files.writeLine(1, "replaced");
    files.writeLine(2, "created");
    files.closeAll();
    EXPECT_EQ(contentOf(folder / "old.txt"), "replaced\r\n");
    EXPECT_EQ(contentOf(folder / "new.txt"), "created\r\n");
    std::filesystem::remove_all(folder);
}

// Result files run to megabytes: their writes go out in blocks of 256 KB,
// not of the file system's 4 KB, so that a run makes few system calls.
TEST(UnitFiles, RecordsReachTheFileInBlocksOf256KB) {
    std::string pattern = (std::filesystem::temp_directory_path() / "halvo_files_XXXXXX").string();
    const std::filesystem::path folder = ::mkdtemp(pattern.data());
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
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace halvo::io
