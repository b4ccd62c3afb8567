#pragma once
// The listing dialog: the results, listing and jet profile texts of the last
// calculation run, one tab each, in one read-only text pane.

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QTabBar;

namespace halvo::core {
class CHalvoDoc;
}

namespace halvo::ui {

class CViewResultListings : public QDialog {
    Q_OBJECT

public:
    explicit CViewResultListings(QWidget* parent = nullptr);

    // The three texts to show; called before the dialog runs.
    void initData(const QString& resText, const QString& lisText, const QString& ploText);
    // Replaces the pane's whole text by that of the selected tab, caret at its end.
    void updateText();

private:
    // A length in the dialog units of the dialog's font.
    int horizontalUnits(int units) const;
    int verticalUnits(int units) const;

    QTabBar* m_tabs;
    QPlainTextEdit* m_text;
    QString m_resText;
    QString m_lisText;
    QString m_ploText;
};

// Makes the document's listing command open this dialog over the window
// active at the time.
void installResultListingDialog(core::CHalvoDoc& document);

}  // namespace halvo::ui
