#pragma once
// Files for tests that write and read real files: a folder of their own,
// removed with it, and a file's whole content as bytes.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace halvo::testing {

// A fresh folder under the system's temporary folder, removed afterwards.
class CaseFolder {
public:
    CaseFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "halvo_case_XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~CaseFolder() { std::filesystem::remove_all(path_); }
    CaseFolder(const CaseFolder&) = delete;
    CaseFolder& operator=(const CaseFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path file(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace halvo::testing
