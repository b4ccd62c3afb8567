#pragma once
// The state of the keyboard's lock keys as the display server reports it.

#include <memory>

namespace halvo::ui {

struct LockKeyStates {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;

    friend bool operator==(const LockKeyStates&, const LockKeyStates&) = default;
};

class LockKeyStateReader {
public:
    virtual ~LockKeyStateReader() = default;
    // The keys' state now; a key whose state the server does not report reads as off.
    virtual LockKeyStates read() = 0;
};

// The reader of the display server the application runs on: on X11 the XKB
// indicators "Caps Lock", "Num Lock" and "Scroll Lock". Null where the server
// reports no state (the offscreen platform, a server without XKB).
std::unique_ptr<LockKeyStateReader> displayServerLockKeyReader();

}  // namespace halvo::ui
