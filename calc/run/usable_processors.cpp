/*
 * Counts the processors this process may use: the CPUs in its affinity mask, capped by the
 * tightest CPU quota in its cgroup ancestry. cgroupPath finds the process's group in
 * /proc/self/cgroup, and smallestQuota walks from that group up to the mount root, reading cpu.max
 * under cgroup v2 or cpu.cfs_quota_us and cpu.cfs_period_us under v1. The parsers turn each quota
 * into a rounded-up processor count. The v2 layout is tried first, when the root has
 * cgroup.controllers. Any exception while reading drops the quota, and the result is never below
 * 1.
 */
#include "calc/run/usable_processors.h"

#include <sched.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace halvo::run {
namespace {

namespace fs = std::filesystem;

const fs::path kCgroupRoot = "/sys/fs/cgroup";

int affinityProcessors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    // When the mask cannot be read, hardware_concurrency is used instead; it can be 0, which
    // usableProcessors raises to 1.
    if (sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    return static_cast<int>(std::thread::hardware_concurrency());
}

std::string firstLine(const fs::path& path) {
    std::ifstream in(path);
    std::string line;
    // A missing or unreadable file gives an empty line, which the number parsers reject.
    std::getline(in, line);
    return line;
}

std::optional<long long> number(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits, so "100 " or "" gives nothing.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The process's cgroup path of the given v1 controller, or of the v2
// hierarchy ("" for it), from /proc/self/cgroup.
std::optional<fs::path> cgroupPath(std::string_view controller) {
    std::ifstream in("/proc/self/cgroup");
    for (std::string line; std::getline(in, line);) {
        const auto first = line.find(':');
        const auto second = line.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) continue;
        const std::string_view controllers = std::string_view(line).substr(first + 1, second - first - 1);
        // The controller list is wrapped in commas so that "cpu" matches ",cpu,cpuacct," but not
        // ",cpuacct,". A v2 line such as "0::/a/b" has an empty list.
        const bool matches = controller.empty() ? controllers.empty()
                                                : ("," + std::string(controllers) + ",")
                                                          .find("," + std::string(controller) + ",") != std::string::npos;
        // relative_path drops the leading "/", so that mount / level stays under the mount; the
        // group "/" becomes "", the root.
        if (matches) return fs::path(line.substr(second + 1)).relative_path();
    }
    return std::nullopt;
}

// The smallest quota on the way from the process's cgroup up to the root:
// every level limits the ones below it.
template <class QuotaOf>
std::optional<int> smallestQuota(const fs::path& mount, const fs::path& group, QuotaOf quotaOf) {
    std::optional<int> smallest;
    for (fs::path level = group;; level = level.parent_path()) {
        if (const std::optional<int> quota = quotaOf(mount / level))
            smallest = smallest ? std::min(*smallest, *quota) : *quota;
        // The empty path, the mount root itself, is read before the loop stops.
        if (level.empty()) break;
    }
    return smallest;
}

std::optional<int> quotaProcessors() {
    if (const std::optional<fs::path> group = cgroupPath(""); group && fs::exists(kCgroupRoot / "cgroup.controllers"))
        return smallestQuota(kCgroupRoot, *group,
                             [](const fs::path& dir) { return processorsOfCpuMax(firstLine(dir / "cpu.max")); });
    if (const std::optional<fs::path> group = cgroupPath("cpu")) {
        // Only the first of these mounts that has the quota file is searched.
        for (const char* mount : {"cpu", "cpu,cpuacct", "cpuacct,cpu"}) {
            if (!fs::exists(kCgroupRoot / mount / "cpu.cfs_quota_us")) continue;
            return smallestQuota(kCgroupRoot / mount, *group, [](const fs::path& dir) -> std::optional<int> {
                const std::optional<long long> quota = number(firstLine(dir / "cpu.cfs_quota_us"));
                const std::optional<long long> period = number(firstLine(dir / "cpu.cfs_period_us"));
                if (!quota || !period) return std::nullopt;
                return processorsOfCfsQuota(*quota, *period);
            });
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> processorsOfCfsQuota(long long quotaMicroseconds, long long periodMicroseconds) {
    if (quotaMicroseconds <= 0 || periodMicroseconds <= 0) return std::nullopt;
    // Rounded up: a quota of 150000 over a period of 100000 gives 2.
    return static_cast<int>((quotaMicroseconds + periodMicroseconds - 1) / periodMicroseconds);
}

std::optional<int> processorsOfCpuMax(std::string_view text) {
    std::istringstream words{std::string(text)};
    std::string quota, period;
    // "max" as the quota means no limit.
    if (!(words >> quota >> period) || quota == "max") return std::nullopt;
    const std::optional<long long> q = number(quota), p = number(period);
    if (!q || !p) return std::nullopt;
    return processorsOfCfsQuota(*q, *p);
}

int usableProcessors() {
    int processors = affinityProcessors();
    try {
        if (const std::optional<int> quota = quotaProcessors()) processors = std::min(processors, *quota);
    } catch (const std::exception&) {
        // An unreadable cgroup tree sets no limit.
    }
    return std::max(processors, 1);
}

}  // namespace halvo::run
