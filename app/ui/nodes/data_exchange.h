#pragma once
// Dialog data exchange: a dialog's values go to its fields (load) and come
// back from them (save). Numbers are written and read in the C conventions.
// A field that cannot be read shows a prompt, takes the focus with its text
// selected, and ends the exchange.

#include <QString>

class QLineEdit;
class QWidget;

namespace halvo::ui {

class CDataExchange {
public:
    explicit CDataExchange(bool saveAndValidate) : m_saveAndValidate(saveAndValidate) {}

    bool isSaving() const { return m_saveAndValidate; }
    // False once a field has failed; later exchanges then do nothing.
    bool isOk() const { return !m_failed; }
    // Shows the prompt, focuses the field, selects its text and stops the exchange.
    void fail(QLineEdit* field, const QString& prompt);

private:
    const bool m_saveAndValidate;
    bool m_failed = false;
};

// A real value: loads "%.15g"; saves "", "." or "," as 0, else the leading
// number of the text (blanks before it skipped, whatever follows ignored).
void DDX_TextD(CDataExchange& dx, QLineEdit* field, double& value);

// An integer: loads "%d"; saves the leading integer of the text.
void DDX_TextI(CDataExchange& dx, QLineEdit* field, int& value);

// A text as it is.
void DDX_Text(CDataExchange& dx, QLineEdit* field, QString& value);

// On saving: the integer must lie in [minimum, maximum].
void DDV_MinMaxInt(CDataExchange& dx, QLineEdit* field, int value, int minimum, int maximum);

// On saving: the text must have at most `maximum` characters.
void DDV_MaxChars(CDataExchange& dx, QLineEdit* field, const QString& value, int maximum);

}  // namespace halvo::ui
