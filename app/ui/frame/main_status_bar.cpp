/*
 * Builds the status bar from a stretching message label and three permanent lock-key labels, each
 * keeping its lit text in a dynamic property and switching between that text and blank. The
 * constructor sets the idle text and reads the keys once; a 250 ms timer then repeats the reading
 * only when a reader was given, so without one the labels are set once and left alone.
 */
#include "app/ui/frame/main_status_bar.h"

#include <QLabel>

#include "app/core/string_resources.h"

namespace halvo::ui {
namespace {

// The lock keys change outside the program too: their state is read this often.
constexpr int kLockKeyPollMs = 250;

// The indicator's text is loaded once here, in the language current at construction; updateTexts
// renews only the message area.
QLabel* makeIndicator(QStatusBar& bar, const char* name, unsigned textId)
{
    auto* indicator = new QLabel(&bar);
    indicator->setObjectName(QLatin1String(name));
    indicator->setAlignment(Qt::AlignCenter);
    indicator->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    const QString text = core::LoadResString(textId);
    indicator->setProperty("indicatorText", text);
    // As wide blank as lit, so that the bar does not move when a key changes.
    const QFontMetrics metrics = indicator->fontMetrics();
    // For a text 30 px wide and an average character width of 7 px the minimum is 30 + 14 = 44 px,
    // about one character of margin on each side.
    indicator->setMinimumWidth(metrics.horizontalAdvance(text) + 2 * metrics.averageCharWidth());
    bar.addPermanentWidget(indicator);
    return indicator;
}

void showIndicator(QLabel& indicator, bool on)
{
    // An empty text leaves the sunken frame at its minimum width, so an unlocked key shows as an
    // empty box.
    indicator.setText(on ? indicator.property("indicatorText").toString() : QString());
}

}  // namespace

CMainStatusBar::CMainStatusBar(std::unique_ptr<LockKeyStateReader> reader, QWidget* parent)
    : QStatusBar(parent), m_reader(std::move(reader))
{
    setObjectName(QStringLiteral("statusBar"));
    m_messageArea = new QLabel(this);
    m_messageArea->setObjectName(QStringLiteral("messageArea"));
    // Stretch 1 gives the message area all the width the indicators leave.
    addWidget(m_messageArea, 1);
    m_capsLock = makeIndicator(*this, "capsLock", core::stringid::kIndicatorCapsLock);
    m_numLock = makeIndicator(*this, "numLock", core::stringid::kIndicatorNumLock);
    m_scrollLock = makeIndicator(*this, "scrollLock", core::stringid::kIndicatorScrollLock);
    updateTexts();
    updateLockKeys();
    if (m_reader) {
        connect(&m_lockKeyTimer, &QTimer::timeout, this, &CMainStatusBar::updateLockKeys);
        m_lockKeyTimer.start(kLockKeyPollMs);
    }
}

CMainStatusBar::~CMainStatusBar() = default;

void CMainStatusBar::updateTexts() { m_messageArea->setText(core::LoadResString(core::stringid::kIdleMessage)); }

void CMainStatusBar::updateLockKeys()
{
    const LockKeyStates states = m_reader ? m_reader->read() : LockKeyStates{};
    showIndicator(*m_capsLock, states.capsLock);
    showIndicator(*m_numLock, states.numLock);
    showIndicator(*m_scrollLock, states.scrollLock);
}

}  // namespace halvo::ui
