#pragma once
// The calculation error dialog: the description of the library's code, and
// on request the text of the error file it wrote.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace halvo::ui {

class CCalcModuleErrorDialog : public QDialog {
    Q_OBJECT

public:
    explicit CCalcModuleErrorDialog(QWidget* parent = nullptr);

    // The texts to show; called before the dialog is shown.
    void initMessages(const QString& description, const QString& errorFileText);

    bool isDetailsShown() const;

private slots:
    // Shows or hides the error file text.
    void onDetailsClicked();

private:
    // A length in the dialog units of the dialog's font.
    int horizontalUnits(int units) const;
    int verticalUnits(int units) const;

    QLabel* m_description;
    QPushButton* m_detailsButton;
    QPushButton* m_okButton;
    QPlainTextEdit* m_errorText;
};

}  // namespace halvo::ui
