#pragma once
// The processors this process may run on: the CPUs of its affinity mask
// (taskset, a container's cpuset), no more than its cgroup's CPU quota allows.

#include <optional>
#include <string_view>

namespace halvo::run {

// At least 1.
int usableProcessors();

// Processors that a CPU quota allows, rounded up: a cgroup v2 "cpu.max" text
// ("<quota> <period>" or "max <period>"), or cgroup v1 microseconds (a quota
// of -1 for none). Nothing for no limit or a text that is not a quota.
std::optional<int> processorsOfCpuMax(std::string_view text);
std::optional<int> processorsOfCfsQuota(long long quotaMicroseconds, long long periodMicroseconds);

}  // namespace halvo::run
