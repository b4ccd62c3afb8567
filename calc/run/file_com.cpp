#include "calc/run/file_com.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>

#include "calc/run/case_file_names.h"
#include "calc/run/run_codes.h"

namespace halvo::run {
namespace {

// The folder of the running executable with its trailing "/", or nothing.
std::string hostFolder() {
    std::array<char, 4096> buffer{};
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    const std::string path(buffer.data(), static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// True when a regular file, or a link to one, stands at `path`.
bool regularFileOrLinkToOneAt(const std::string& path) {
    struct stat link {}, target {};
    return ::lstat(path.c_str(), &link) == 0 && (S_ISREG(link.st_mode) || S_ISLNK(link.st_mode)) &&
           ::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode);
}

}  // namespace

std::string UPCASE(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return out;
}

int SETFILES(std::string_view path) {
    const std::string_view name = withoutTrailingBlanks(path);
    if (name.empty() || name.size() > casefiles::kMaxPathLength) return code::kCaseNameRefused;
    const auto base = casefiles::caseBase(name);
    if (!base) return code::kCaseNameRefused;

    FILECOM.IUINP = kInputUnit;
    FILECOM.IURES = kResultsUnit;
    FILECOM.IULIS = kListingUnit;
    FILECOM.IUPLO = kProfileUnit;
    FILECOM.IUERR = kErrorUnit;
    FILECOM.IUINI = kSettingsUnit;
    FILECOM.FNDAT = UPCASE(*base) + ".DAT";
    FILECOM.FNRES = *base + ".RES";
    FILECOM.FNLIS = *base + ".LIS";
    FILECOM.FNPLO = *base + ".PLO";
    FILECOM.FNERR = *base + ".ERR";
    FILECOM.FNINI = hostFolder() + "Halvo.ini";
    return code::kSuccess;
}

bool createErrorFile(io::Flushing flushing) {
    io::UnitTable& units = io::units();
    const std::string& name = FILECOM.FNERR;
    if (units.openForWriting(kErrorUnit, name, io::RecordText::Utf8, flushing)) return true;
    if (!regularFileOrLinkToOneAt(name) || ::unlink(name.c_str()) != 0) return false;
    return units.openForWriting(kErrorUnit, name, io::RecordText::Utf8, flushing);
}

}  // namespace halvo::run
