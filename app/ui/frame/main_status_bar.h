#pragma once
// The main window's status bar: the message area with the idle text, and the
// Caps Lock, Num Lock and Scroll Lock indicators, each showing its text while
// its key is locked and blank otherwise (also where the display server
// reports no state). Messages shown for a while (showMessage) cover the idle
// text until they are cleared.

#include <QStatusBar>
#include <QTimer>
#include <memory>

#include "app/ui/frame/lock_key_state.h"

class QLabel;

namespace halvo::ui {

class CMainStatusBar : public QStatusBar {
    Q_OBJECT
public:
    // The indicators follow `reader` (may be null: they stay blank).
    explicit CMainStatusBar(std::unique_ptr<LockKeyStateReader> reader, QWidget* parent = nullptr);
    ~CMainStatusBar() override;

    // The idle text in the current interface language.
    void updateTexts();
    // Shows the lock keys' state as the reader gives it now.
    void updateLockKeys();

private:
    std::unique_ptr<LockKeyStateReader> m_reader;
    QLabel* m_messageArea = nullptr;
    QLabel* m_capsLock = nullptr;
    QLabel* m_numLock = nullptr;
    QLabel* m_scrollLock = nullptr;
    QTimer m_lockKeyTimer;
};

}  // namespace halvo::ui
