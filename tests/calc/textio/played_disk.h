#pragma once
// A disk that the tests of this program play: the program is linked with
// --wrap=fallocate, --wrap=write and --wrap=ftruncate, so the calls of its
// own code come to stand-ins. While a PlayedDisk lives, the calls on regular
// files share its space: a file holds its length or the end of the space set
// aside for it (with FALLOC_FL_KEEP_SIZE), whichever is further, until it is
// cut back; a write takes what the space left allows. Without one, the
// stand-ins make the real calls only.

#include <sys/types.h>

#include <cstddef>
#include <limits>

namespace halvo::io::testing {

struct DiskPlay {
    std::size_t space = std::numeric_limits<std::size_t>::max();  // bytes all files hold together at most
    bool reserves = true;                                             // fallocate works
    std::size_t largestWrite = std::numeric_limits<std::size_t>::max();  // bytes one write takes at most
};

class PlayedDisk {
public:
    explicit PlayedDisk(const DiskPlay& play);
    ~PlayedDisk();
    PlayedDisk(const PlayedDisk&) = delete;
    PlayedDisk& operator=(const PlayedDisk&) = delete;

    // Calls of fallocate so far.
    int reservations() const;
    // The bytes the file open at `descriptor` holds: its length and the
    // space set aside beyond it.
    std::size_t heldBy(int descriptor) const;
    // The bytes all files hold.
    std::size_t held() const;
};

}  // namespace halvo::io::testing
