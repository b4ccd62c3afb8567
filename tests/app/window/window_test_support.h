#pragma once
// The window scenes: the real start-up of the program on a copy of the sample
// project, with every node calculated, in a private home; each scene puts the
// window into a state and saves a picture of it.

#include <QImage>
#include <QString>

class QWidget;

namespace halvo::ui {
class CHalvoApp;
class CMainFrame;
}  // namespace halvo::ui

namespace halvo::window_test {

ui::CHalvoApp& application();
ui::CMainFrame& mainFrame();

// How long the window system may take to show a window or to report a
// change of the keyboard; a busy X server reports it late.
inline constexpr int kWindowDeadlineMs = 20000;

// Switches the interface language ("en-US", "ru-RU") and lets the window follow.
void useLanguage(const QString& tag);

// Message boxes are printed again, never shown (after a scene answered them itself).
void restorePrintingMessageBoxes();

// Lets pending events run, so that the window is laid out and painted.
void settle();

// True when every pixel has the same colour.
bool isBlank(const QImage& image);

// Saves a picture of the widget as "<name>.png" in the output folder and
// checks that it is not blank.
void saveScreenshot(QWidget& widget, const QString& name);

// The same for what the screen shows where the widget is, with every window
// over it (tips, menus); the widget's own picture where the platform has no screen to grab.
void saveScreenArea(QWidget& widget, const QString& name);

}  // namespace halvo::window_test
