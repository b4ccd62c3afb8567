#include "played_disk.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

namespace halvo::io::testing {
namespace {

// What each file holds, by its device and inode.
using FileId = std::pair<dev_t, ino_t>;

struct Disk {
    std::mutex mutex;
    std::optional<DiskPlay> play;
    std::map<FileId, std::size_t> held;
    int reservations = 0;

    std::size_t heldByAll() const {
        std::size_t sum = 0;
        for (const auto& [file, bytes] : held) sum += bytes;
        return sum;
    }
    std::size_t spaceLeft() const { return play->space - std::min(play->space, heldByAll()); }
};

Disk disk;

// The file at `descriptor`, where it is a regular file of a played disk.
std::optional<FileId> playedFile(int descriptor) {
    struct stat info {};
    if (!disk.play || ::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

}  // namespace

PlayedDisk::PlayedDisk(const DiskPlay& play) {
    const std::lock_guard lock(disk.mutex);
    disk.play = play;
    disk.held.clear();
    disk.reservations = 0;
}

PlayedDisk::~PlayedDisk() {
    const std::lock_guard lock(disk.mutex);
    disk.play.reset();
    disk.held.clear();
}

int PlayedDisk::reservations() const {
    const std::lock_guard lock(disk.mutex);
    return disk.reservations;
}

std::size_t PlayedDisk::heldBy(int descriptor) const {
    const std::lock_guard lock(disk.mutex);
    const std::optional<FileId> file = playedFile(descriptor);
    return file ? disk.held[*file] : 0;
}

std::size_t PlayedDisk::held() const {
    const std::lock_guard lock(disk.mutex);
    return disk.heldByAll();
}

}  // namespace halvo::io::testing

using halvo::io::testing::disk;
using halvo::io::testing::FileId;
using halvo::io::testing::playedFile;

// The names the linker's --wrap option gives the stand-ins and the real calls.
extern "C" int __real_fallocate(int fd, int mode, off_t offset, off_t length);
extern "C" int __wrap_fallocate(int fd, int mode, off_t offset, off_t length) {
    const std::lock_guard lock(disk.mutex);
    const std::optional<FileId> file = playedFile(fd);
    if (!file) return __real_fallocate(fd, mode, offset, length);
    ++disk.reservations;
    if (!disk.play->reserves) {
        errno = EOPNOTSUPP;
        return -1;
    }
    std::size_t& held = disk.held[*file];
    const std::size_t end = std::max(held, static_cast<std::size_t>(offset + length));
    if (end - held > disk.spaceLeft()) {
        errno = ENOSPC;
        return -1;
    }
    const int result = __real_fallocate(fd, mode, offset, length);
    if (result == 0) held = end;
    return result;
}

extern "C" ssize_t __real_write(int fd, const void* data, size_t count);
extern "C" ssize_t __wrap_write(int fd, const void* data, size_t count) {
    const std::lock_guard lock(disk.mutex);
    const std::optional<FileId> file = playedFile(fd);
    if (!file) return __real_write(fd, data, count);
    std::size_t& held = disk.held[*file];
    const auto offset = static_cast<std::size_t>(::lseek(fd, 0, SEEK_CUR));
    const std::size_t room = held + disk.spaceLeft() - std::min(held + disk.spaceLeft(), offset);
    if (room == 0 && count > 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = __real_write(fd, data, std::min({count, room, disk.play->largestWrite}));
    if (written > 0) held = std::max(held, offset + static_cast<std::size_t>(written));
    return written;
}

// Cutting a file back gives back everything beyond its new length, the
// space set aside with it.
extern "C" int __real_ftruncate(int fd, off_t length);
extern "C" int __wrap_ftruncate(int fd, off_t length) {
    const std::lock_guard lock(disk.mutex);
    const std::optional<FileId> file = playedFile(fd);
    const int result = __real_ftruncate(fd, length);
    if (file && result == 0) disk.held[*file] = static_cast<std::size_t>(length);
    return result;
}
