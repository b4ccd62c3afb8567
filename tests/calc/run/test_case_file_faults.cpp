// Case files under faults: something other than a regular file at a result
// name, a full disk, an input named like one of its own results.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <future>

#include "run_case.h"

extern "C" void ERRORINPUT(const char* path, std::int32_t pathLen, const std::int32_t* lang, std::int32_t* ierr,
                           std::int32_t* iwarn);

namespace halvo::testing {
namespace {

namespace fs = std::filesystem;

std::int32_t checkCase(const std::string& path) {
    std::int32_t language = 0;
    std::int32_t error = -1;
    std::int32_t warning = -1;
    ERRORINPUT(path.data(), static_cast<std::int32_t>(path.size()), &language, &error, &warning);
    return error;
}

// A record that passes the check, and one that passes with warning 1101.
const std::string kGoodRecord = coldWaterNode("W1");
const std::string kWarnedRecord = nodeRecord("W1", 0.1013, 325, 16, 5000, 1, "WT", 10, 20, "BL", 0, "NO", 0, 0, "0", 0);

std::string resultFileFailedLine(const fs::path& file) {
    return " !ERROR 604 MAIN: RESULT FILE " + file.string() + " CANNOT BE CREATED OR WRITTEN";
}

std::size_t fileCount(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Runs `call` on a thread of its own. A call still blocked after the guard
// time fails the test; the FIFO is then opened from here to let it end.
template <typename Call>
std::int32_t unblocked(Call call, const fs::path& fifo) {
    auto result = std::async(std::launch::async, call);
    if (result.wait_for(std::chrono::seconds(10)) == std::future_status::ready) return result.get();
    ADD_FAILURE() << "the call blocked on " << fifo;
    const int descriptor = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    const std::int32_t code = result.get();
    if (descriptor >= 0) ::close(descriptor);
    return code;
}

TEST(CaseFileFaults, SomethingOtherThanAFileAtAResultNameGives604) {
    enum class Thing { Fifo, Folder, LinkToDevice };
    struct Case {
        const char* name;
        Thing thing;
    };
    const Case cases[] = {{"case.RES", Thing::Fifo},   {"case.LIS", Thing::Fifo},
                          {"case.PLO", Thing::Fifo},   {"case.ERR", Thing::Fifo},
                          {"case.RES", Thing::Folder}, {"case.PLO", Thing::LinkToDevice}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseFolder folder;
        writeFile(folder.file("case.dat"), inputFile(1, {coldWaterNode("W1")}));
        const fs::path blocked = folder.file(c.name);
        switch (c.thing) {
            case Thing::Fifo: ASSERT_EQ(::mkfifo(blocked.c_str(), 0600), 0); break;
            case Thing::Folder: fs::create_directory(blocked); break;
            case Thing::LinkToDevice: fs::create_symlink("/dev/null", blocked); break;
        }

        const std::string input = folder.file("case.dat").string();
        EXPECT_EQ(unblocked([&] { return runCase(input); }, blocked), 604);
        EXPECT_EQ(fs::symlink_status(blocked).type(), c.thing == Thing::Fifo     ? fs::file_type::fifo
                                                      : c.thing == Thing::Folder ? fs::file_type::directory
                                                                                 : fs::file_type::symlink);
        if (std::string(c.name) == "case.ERR") {
            EXPECT_EQ(fileCount(folder.path()), 2u) << "no error file: nothing else is created either";
            continue;
        }
        // The error file is created first and reports the file in the way.
        EXPECT_EQ(readLines(folder.file("case.ERR")), (std::vector<std::string>{"", resultFileFailedLine(blocked)}));
    }
}

TEST(CaseFileFaults, CheckRefusesAFifoAtItsErrorFileOrItsRecordFile) {
    CaseFolder folder;
    writeFile(folder.file("r.tmp"), kGoodRecord + "\r\n");
    const fs::path fifo = folder.file("r.ERR");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(unblocked([&] { return checkCase(folder.file("r.tmp").string()); }, fifo), 604);
    EXPECT_TRUE(fs::is_fifo(fifo));

    const fs::path record = folder.file("fifo.tmp");
    ASSERT_EQ(::mkfifo(record.c_str(), 0600), 0);
    EXPECT_EQ(unblocked([&] { return checkCase(record.string()); }, record), 402);
    EXPECT_FALSE(fs::exists(folder.file("fifo.ERR")));
}

TEST(CaseFileFaults, AnInputNamedLikeOneOfItsResultsIsRefusedUntouched) {
    const std::string content = inputFile(1, {coldWaterNode("W1")});
    struct Case {
        const char* name;
        bool check;  // through the record check instead of the run
        std::int32_t code;
    };
    const Case cases[] = {{"c.RES", false, 601}, {"c.LIS", false, 601}, {"c.PLO", false, 601},
                          {"c.ERR", false, 601}, {"r.ERR", true, 401}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CaseFolder folder;
        const fs::path input = folder.file(c.name);
        const std::string original = c.check ? kGoodRecord + "\r\n" : content;
        writeFile(input, original);
        EXPECT_EQ(c.check ? checkCase(input.string()) : runCase(input.string()), c.code);
        EXPECT_EQ(readFile(input), original);
        EXPECT_EQ(fileCount(folder.path()), 1u);
    }
}

// A small tmpfs, mounted for the test's lifetime; empty, or filled to its
// last byte.
class SmallDisk {
public:
    enum class Content { Empty, Full };

    SmallDisk(fs::path folder, const char* size, Content content) : folder_(std::move(folder)) {
        fs::create_directory(folder_);
        if (::mount("tmpfs", folder_.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) != 0) {
            refusal_ = std::strerror(errno);
            return;
        }
        mounted_ = true;
        if (content == Content::Full) fill();
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    const std::string& refusal() const { return refusal_; }
    fs::path file(const std::string& name) const { return folder_ / name; }

private:
    void fill() const {
        std::FILE* filler = std::fopen(file("filler").c_str(), "wb");
        const std::string block(4096, 'x');
        while (filler != nullptr && std::fwrite(block.data(), 1, block.size(), filler) == block.size() &&
               std::fflush(filler) == 0) {
        }
        if (filler != nullptr) std::fclose(filler);
    }

    fs::path folder_;
    bool mounted_ = false;
    std::string refusal_;
};

// A disk of 64 KB without a free byte.
class FullDisk : public SmallDisk {
public:
    explicit FullDisk(fs::path folder) : SmallDisk(std::move(folder), "64k", Content::Full) {}
};

#define SKIP_WITHOUT_FULL_DISK(disk)                                                                       \
    if (!(disk).mounted())                                                                                 \
    GTEST_SKIP() << "mounting a small tmpfs was refused (" << (disk).refusal()                             \
                 << "); the full-disk cases need a process allowed to mount"

// Cold water with a target: every result file receives text.
const std::string kTargetRecord =
    nodeRecord("W1", 0.1013, 325, 16, 5000, 1, "WT", 10, 20, "BC_UNLIM", 0, "NO", 0, 0, "0", 2000);

TEST(CaseFileFaults, ACaseFileOnAFullDiskGives604) {
    struct Case {
        const char* name;  // the case file that lies on the full disk; nullptr: none
        std::int32_t code;
    };
    const Case cases[] = {{nullptr, 0}, {"case.RES", 604}, {"case.LIS", 604}, {"case.PLO", 604}, {"case.ERR", 604}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name != nullptr ? c.name : "no file on the full disk");
        CaseFolder folder;
        FullDisk disk(folder.file("disk"));
        SKIP_WITHOUT_FULL_DISK(disk);
        writeFile(folder.file("case.dat"), inputFile(1, {kTargetRecord}));
        if (c.name != nullptr) fs::create_symlink(disk.file(c.name), folder.file(c.name));
        EXPECT_EQ(runCase(folder.file("case.dat").string()), c.code);
        if (c.name != nullptr && std::string(c.name) != "case.ERR") {
            const std::vector<std::string> err = readLines(folder.file("case.ERR"));
            ASSERT_GE(err.size(), 2u);
            EXPECT_EQ(err[err.size() - 2], "");
            EXPECT_EQ(err.back(), resultFileFailedLine(folder.file(c.name)));
        }
    }
}

TEST(CaseFileFaults, TheCheckWithItsErrorFileOnAFullDiskGives604) {
    struct Case {
        const char* record;
        bool errorFileOnFullDisk;
        std::int32_t code;
    };
    const Case cases[] = {{kGoodRecord.c_str(), false, 0},
                          {kWarnedRecord.c_str(), false, 0},
                          {kGoodRecord.c_str(), true, 604},
                          {kWarnedRecord.c_str(), true, 604},
                          {"W1 0.1013 630 25 10000 2.5 ST", true, 604}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        CaseFolder folder;
        FullDisk disk(folder.file("disk"));
        SKIP_WITHOUT_FULL_DISK(disk);
        writeFile(folder.file("r.tmp"), std::string(c.record) + "\r\n");
        if (c.errorFileOnFullDisk) fs::create_symlink(disk.file("r.ERR"), folder.file("r.ERR"));
        EXPECT_EQ(checkCase(folder.file("r.tmp").string()), c.code);
    }
}

struct BothDisks {
    std::int32_t onLargeDisk;
    std::int32_t onSmallDisk;
};

// Runs `input` as case.dat in `folder` (a large disk) and on `disk`, its
// progress output held back.
BothDisks runOnBothDisks(const std::string& input, const CaseFolder& folder, const SmallDisk& disk) {
    writeFile(folder.file("case.dat"), input);
    writeFile(disk.file("case.dat"), input);
    ::testing::internal::CaptureStdout();
    const BothDisks codes{runCase(folder.file("case.dat").string()), runCase(disk.file("case.dat").string())};
    ::testing::internal::GetCapturedStdout();
    return codes;
}

// Forty nodes write 1.6 MB of listing and profile onto a disk of 256 KB: it
// fills during the jet stage. The error file keeps the progress lines of
// the run up to there, those of a whole run on a large disk, and the
// message of the result file that could not be written.
TEST(CaseFileFaults, ARunThatFillsTheDiskKeepsItsProgressLines) {
    std::vector<std::string> records;
    for (int i = 1; i <= 40; ++i) records.push_back(nodeRecord("W" + std::to_string(i), 0.1013, 325, 16, 5000, 1, "WT",
                                                               10, 20, "BC_UNLIM", 0, "NO", 0, 0, "0", 2000));
    const std::string input = inputFile(static_cast<int>(records.size()), records);

    CaseFolder folder;
    SmallDisk disk(folder.file("disk"), "256k", SmallDisk::Content::Empty);
    SKIP_WITHOUT_FULL_DISK(disk);
    const BothDisks codes = runOnBothDisks(input, folder, disk);
    ASSERT_EQ(codes.onLargeDisk, 0);
    EXPECT_EQ(codes.onSmallDisk, 604);
    const std::vector<std::string> wholeRun = readLines(folder.file("case.ERR"));
    std::vector<std::string> kept = readLines(disk.file("case.ERR"));
    ASSERT_GE(kept.size(), 2u);
    EXPECT_EQ(kept.back().rfind(" !ERROR 604 MAIN: RESULT FILE " + disk.file("case.").string(), 0), 0u)
        << kept.back();
    kept.resize(kept.size() - 2);  // the message and its empty line
    ASSERT_LT(kept.size(), wholeRun.size());
    EXPECT_EQ(kept, std::vector<std::string>(wholeRun.begin(), wholeRun.begin() + static_cast<std::ptrdiff_t>(kept.size())));
    // Every node's outflow stage, and the jet stages up to the full disk.
    const auto jetLine = std::find(kept.begin(), kept.end(), " NODE- W1       STAGE-JET");
    ASSERT_NE(jetLine, kept.end());
    EXPECT_EQ(std::count_if(kept.begin(), jetLine, [](const std::string& line) {
                  return line.find("STAGE-FLOW") != std::string::npos;
              }),
              40);
}

// 300 cheap nodes write 810 KB of case files. On a disk with little more
// than that, the space that the error file sets aside ahead of its lines
// goes back to the listing, which is written last: the run completes, and
// its error file is that of the run on a large disk.
TEST(CaseFileFaults, ARunThatFitsItsDiskRunsWhateverTheErrorFileSetAside) {
    std::vector<std::string> records;
    char record[80];
    for (int i = 0; i < 300; ++i) {
        std::snprintf(record, sizeof record, "C%05d 0.1013 108 4 2000 0 WT 1.0 20 BC_UNLIM 0 NO 0 0 0 0", i);
        records.push_back(record);
    }
    const std::string input = inputFile(static_cast<int>(records.size()), records);
    CaseFolder folder;
    SmallDisk disk(folder.file("disk"), "832k", SmallDisk::Content::Empty);
    SKIP_WITHOUT_FULL_DISK(disk);
    const BothDisks codes = runOnBothDisks(input, folder, disk);
    ASSERT_EQ(codes.onLargeDisk, 0);
    EXPECT_EQ(codes.onSmallDisk, 0);
    for (const char* file : {"case.RES", "case.LIS", "case.ERR"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(readFile(disk.file(file)), readFile(folder.file(file)));
    }
}

// 300 nodes of the golden case's seven kinds in turn, each named apart.
std::string mixedCase() {
    const std::vector<std::string> golden = readLines(fs::path(HALVO_TEST_DATA_DIR) / "golden" / "golden.dat");
    std::vector<std::string> records;
    for (int i = 0; i < 300; ++i) {
        std::string record = golden[1 + static_cast<std::size_t>(i) % (golden.size() - 1)];
        char name[10];
        std::snprintf(name, sizeof name, "%9s", ("M" + std::to_string(i)).c_str());
        records.push_back(record.replace(0, 9, name));
    }
    return inputFile(static_cast<int>(records.size()), records);
}

// The run writes 17 MB; disks of these sizes fill at different places of
// it, also where the error file's own next page does not fit. The error
// file keeps whole progress lines of the run, those of a whole run on a
// large disk, and ends with the whole message of the file that failed.
TEST(CaseFileFaults, TheFailedFilesMessageEndsTheErrorFileWholeOnADiskThatFills) {
    const std::string input = mixedCase();
    CaseFolder folder;
    writeFile(folder.file("case.dat"), input);
    ::testing::internal::CaptureStdout();
    ASSERT_EQ(runCase(folder.file("case.dat").string()), 0);
    ::testing::internal::GetCapturedStdout();
    const std::vector<std::string> wholeRun = readLines(folder.file("case.ERR"));

    for (const char* size : {"600k", "616k", "620k", "640k", "652k", "700k", "760k", "868k"}) {
        SCOPED_TRACE(size);
        SmallDisk disk(folder.file(std::string("disk") + size), size, SmallDisk::Content::Empty);
        SKIP_WITHOUT_FULL_DISK(disk);
        writeFile(disk.file("case.dat"), input);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(runCase(disk.file("case.dat").string()), 604);
        ::testing::internal::GetCapturedStdout();
        const std::string text = readFile(disk.file("case.ERR"));
        ASSERT_GE(text.size(), 2u);
        EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
        std::vector<std::string> kept = readLines(disk.file("case.ERR"));
        ASSERT_GE(kept.size(), 4u);
        const std::string& message = kept.back();
        EXPECT_EQ(message.rfind(" !ERROR 604 MAIN: RESULT FILE " + disk.file("case.").string(), 0), 0u) << message;
        EXPECT_EQ(message.substr(message.size() - 29), " CANNOT BE CREATED OR WRITTEN") << message;
        EXPECT_EQ(kept[kept.size() - 2], "");
        kept.resize(kept.size() - 2);
        ASSERT_LT(kept.size(), wholeRun.size());
        EXPECT_EQ(kept, std::vector<std::string>(wholeRun.begin(), wholeRun.begin() + static_cast<std::ptrdiff_t>(kept.size())));
    }
}

// A tmpfs that holds one file with an older run's text and can then only be
// read.
class ReadOnlyDisk : public SmallDisk {
public:
    ReadOnlyDisk(fs::path folder, const std::string& name, const std::string& content)
        : SmallDisk(std::move(folder), "64k", Content::Empty) {
        if (!mounted()) return;
        writeFile(file(name), content);
        const fs::path mountPoint = file(name).parent_path();
        readOnly_ = ::mount(nullptr, mountPoint.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    bool readOnly() const { return readOnly_; }

private:
    bool readOnly_ = false;
};

const std::string kOlderErrors = "\r\n RUNTIME ERRORS\r\n NODE- OLD      STAGE-FLOW\r\n\r\n !ERROR 703 OLDER\r\n";

// An error file that cannot be written is made anew: the run's and the
// check's texts stand under the case's name, never an older run's. A
// read-only file (which binds all but the superuser) and a link to a file
// on a read-only disk; the file linked to keeps its text.
TEST(CaseFileFaults, AnErrorFileThatCannotBeWrittenIsMadeAnew) {
    {
        CaseFolder folder;
        writeFile(folder.file("case.dat"), inputFile(1, {kGoodRecord}));
        writeFile(folder.file("case.ERR"), kOlderErrors);
        fs::permissions(folder.file("case.ERR"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(runCase(folder.file("case.dat").string()), 0);
        ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(readLines(folder.file("case.ERR")).back(), " NO ERRORS");
        EXPECT_EQ(readFile(folder.file("case.ERR")).find("OLD"), std::string::npos);
    }
    for (const bool check : {false, true}) {
        SCOPED_TRACE(check ? "check" : "run");
        CaseFolder folder;
        ReadOnlyDisk disk(folder.file("disk"), "older.ERR", kOlderErrors);
        SKIP_WITHOUT_FULL_DISK(disk);
        ASSERT_TRUE(disk.readOnly());
        const char* errorFile = check ? "r.ERR" : "case.ERR";
        fs::create_symlink(disk.file("older.ERR"), folder.file(errorFile));
        if (check) {
            writeFile(folder.file("r.tmp"), kGoodRecord + "\r\n");
            EXPECT_EQ(checkCase(folder.file("r.tmp").string()), 0);
        } else {
            writeFile(folder.file("case.dat"), inputFile(1, {kGoodRecord}));
            ::testing::internal::CaptureStdout();
            EXPECT_EQ(runCase(folder.file("case.dat").string()), 0);
            ::testing::internal::GetCapturedStdout();
        }
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.file(errorFile))));
        const std::vector<std::string> lines = readLines(folder.file(errorFile));
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(check ? lines[1] : lines.back(), check ? " INPUT ERRORS AND WARNINGS" : " NO ERRORS");
        EXPECT_EQ(readFile(folder.file(errorFile)).find("OLD"), std::string::npos);
        EXPECT_EQ(readFile(disk.file("older.ERR")), kOlderErrors);
    }
}

}  // namespace
}  // namespace halvo::testing
