#include "app/ui/frame/lock_key_state.h"

#include <QGuiApplication>
#include <array>

// After every Qt header: Xlib's macros (None, Bool, KeyPress, ...) would clash with Qt's names.
#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace halvo::ui {
namespace {

#if QT_CONFIG(xcb)
// XKB's named indicators of the core keyboard; the server keeps their names
// as atoms, so an indicator that the keyboard map does not have has no atom.
class XkbLockKeyReader final : public LockKeyStateReader {
public:
    explicit XkbLockKeyReader(Display* display) : m_display(display)
    {
        const std::array names{"Caps Lock", "Num Lock", "Scroll Lock"};
        for (std::size_t i = 0; i < names.size(); ++i)
            m_indicators[i] = XInternAtom(m_display, names[i], True);
    }

    LockKeyStates read() override
    {
        LockKeyStates states;
        states.capsLock = isOn(m_indicators[0]);
        states.numLock = isOn(m_indicators[1]);
        states.scrollLock = isOn(m_indicators[2]);
        return states;
    }

private:
    bool isOn(Atom indicator) const
    {
        Bool on = False;
        return indicator != None && XkbGetNamedIndicator(m_display, indicator, nullptr, &on, nullptr, nullptr) && on;
    }

    Display* m_display;
    std::array<Atom, 3> m_indicators{};
};
#endif

}  // namespace

std::unique_ptr<LockKeyStateReader> displayServerLockKeyReader()
{
#if QT_CONFIG(xcb)
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return nullptr;
    int opcode = 0;
    int event = 0;
    int error = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(display, &opcode, &event, &error, &major, &minor))
        return nullptr;
    return std::make_unique<XkbLockKeyReader>(display);
#else
    return nullptr;
#endif
}

}  // namespace halvo::ui
