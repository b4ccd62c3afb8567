#include "app/ui/tables/result_listings_dialog.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>

#include "app/core/halvo_doc.h"
#include "app/core/string_resources.h"

namespace halvo::ui {
namespace {

// String of the first tab's text (already padded); the other two follow it.
constexpr unsigned kFirstTabString = 61526;
constexpr int kTabCount = 3;

// Sizes in dialog units.
constexpr int kDialogWidth = 733;
constexpr int kDialogHeight = 327;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;

QString languageText(const char* english, const char* russian) {
    return QString::fromUtf8(core::interfaceLanguage() == core::InterfaceLanguage::Russian ? russian : english);
}

}  // namespace

CViewResultListings::CViewResultListings(QWidget* parent)
    : QDialog(parent), m_tabs(new QTabBar(this)), m_text(new QPlainTextEdit(this)) {
    setProperty("halvoDialogEx", true);
    setWindowTitle(languageText("Listing of Calculation Results", "Листинг результатов расчёта"));

    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setExpanding(false);
    for (int i = 0; i < kTabCount; ++i) m_tabs->addTab(core::LoadResString(kFirstTabString + static_cast<unsigned>(i)));

    // The listings are laid out in columns: a fixed-pitch font keeps them.
    m_text->setObjectName(QStringLiteral("text"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setUndoRedoEnabled(false);

    auto* close = new QPushButton(languageText("Close", "Закрыть"), this);
    close->setObjectName(QStringLiteral("close"));
    close->setDefault(true);
    close->setMinimumSize(horizontalUnits(kButtonWidth), verticalUnits(kButtonHeight));

    auto* layout = new QGridLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_tabs, 0, 0);
    layout->addWidget(m_text, 1, 0);
    layout->addItem(new QSpacerItem(0, verticalUnits(5)), 2, 0);
    layout->addWidget(close, 3, 0, Qt::AlignRight);
    resize(horizontalUnits(kDialogWidth), verticalUnits(kDialogHeight));

    connect(m_tabs, &QTabBar::currentChanged, this, &CViewResultListings::updateText);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

void CViewResultListings::initData(const QString& resText, const QString& lisText, const QString& ploText) {
    m_resText = resText;
    m_lisText = lisText;
    m_ploText = ploText;
    updateText();
}

void CViewResultListings::updateText() {
    const QString* shown = nullptr;
    switch (m_tabs->currentIndex()) {
        case 0: shown = &m_resText; break;
        case 1: shown = &m_lisText; break;
        case 2: shown = &m_ploText; break;
        default: return;
    }
    m_text->setPlainText(*shown);
    m_text->moveCursor(QTextCursor::End);
    m_text->ensureCursorVisible();
}

int CViewResultListings::horizontalUnits(int units) const { return units * fontMetrics().averageCharWidth() / 4; }

int CViewResultListings::verticalUnits(int units) const { return units * fontMetrics().height() / 8; }

void installResultListingDialog(core::CHalvoDoc& document) {
    document.setResultListingFactory([](const QString& resText, const QString& lisText, const QString& ploText) {
        CViewResultListings dialog(QApplication::activeWindow());
        dialog.initData(resText, lisText, ploText);
        dialog.exec();
    });
}

}  // namespace halvo::ui
