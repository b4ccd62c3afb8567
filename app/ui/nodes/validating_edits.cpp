/*
 * Number fields that check input in two places: at the key, where printable characters outside the
 * field's allowed set are refused, and in a QValidator, which judges every full text an edit would
 * produce. Each subclass supplies isAcceptableText: CEditFloat uses the checkTextValidator state
 * machine, and CEditInt only checks characters. A refusal from either place leads to the same beep
 * and balloon through ShowMessage. setProgramText runs texts set by code through the same rule and
 * cuts them down until they pass.
 */
#include "app/ui/nodes/validating_edits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

#include "app/core/message_notifier.h"
#include "app/core/string_resources.h"

namespace halvo::ui::Controls {
namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isExponentMark(QChar c) { return c == u'e' || c == u'E'; }

bool isSign(QChar c) { return c == u'+' || c == u'-'; }

}  // namespace

// Any prefix of a number passes, and the empty text passes too. For example, in "1e-" the '1'
// moves the state to IntegerPart, 'e' moves it to ExponentStart and '-' to ExponentDigits, so the
// text is accepted. Blanks are skipped only in Start, so a blank after a digit fails.
bool checkTextValidator(const QString& text)
{
    enum State { Start, IntegerPart, Fraction, ExponentStart, ExponentDigits };
    State state = Start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (state) {
        case Start:
            if (c == u' ' || c == u'\t')
                break;
            if (isSign(c))
                state = IntegerPart;
            else if (c == u'.')
                state = Fraction;
            else if (isDigit(c))
                state = IntegerPart;
            else if (isExponentMark(c))
                state = ExponentStart;
            else
                return false;
            break;
        case IntegerPart:
            if (c == u'.')
                state = Fraction;
            else if (isExponentMark(c))
                state = ExponentStart;
            else if (!isDigit(c))
                return false;
            break;
        case Fraction:
            if (isExponentMark(c))
                state = ExponentStart;
            else if (!isDigit(c))
                return false;
            break;
        case ExponentStart:
            if (isSign(c) || isDigit(c))
                state = ExponentDigits;
            else
                return false;
            break;
        case ExponentDigits:
            if (!isDigit(c))
                return false;
            break;
        }
    }
    return true;
}

// Judges every text a user edit would produce (typing, pasting, dropping):
// the edit's own rule decides, and a refused edit is undone by the line edit.
class CValidatingEdit::Validator final : public QValidator {
public:
    explicit Validator(CValidatingEdit* edit) : QValidator(edit), m_edit(edit) {}
    // Only Acceptable or Invalid is returned, never Intermediate. QLineEdit then rejects the whole
    // edit and emits inputRejected, and the constructor turns that signal into the balloon.
    State validate(QString& input, int& /*pos*/) const override
    {
        return m_edit->isAcceptableText(input) ? Acceptable : Invalid;
    }

private:
    const CValidatingEdit* m_edit;
};

CValidatingEdit::CValidatingEdit(const char* allowedCharacters, QWidget* parent)
    : QLineEdit(parent),
      m_allowedCharacters(QString::fromLatin1(allowedCharacters)),
      m_balloonTitle(core::LoadResString(core::stringid::kIncorrectValueTitle)),
      m_outOfRangeText(core::LoadResString(core::stringid::kValueOutOfRange)),
      m_badSymbolText(core::LoadResString(core::stringid::kUnsupportedSymbol))
{
    setValidator(new Validator(this));
    // A comma passes the key filter of CEditFloat but fails checkTextValidator. It is refused
    // here, with the same balloon.
    connect(this, &QLineEdit::inputRejected, this, [this] { ShowMessage(m_badSymbolText); });
}

bool CValidatingEdit::hasOnlyAllowedCharacters(const QString& text) const
{
    // Leading and trailing blanks are ignored, and character order is not checked, so CEditInt
    // takes " 1-2 ".
    const QString trimmed = text.trimmed();
    return std::all_of(trimmed.begin(), trimmed.end(), [this](QChar c) { return isAllowedCharacter(c); });
}

void CValidatingEdit::ShowMessage(const QString& text)
{
    QApplication::beep();
    // The title and the text are both escaped, so any '<' or '&' in them shows as written in the
    // rich-text tooltip.
    const QString balloon = QStringLiteral("<b>%1</b><br>%2").arg(m_balloonTitle.toHtmlEscaped(), text.toHtmlEscaped());
    QToolTip::showText(mapToGlobal(QPoint(width() / 4, height())), balloon, this);
}

void CValidatingEdit::setProgramText(const QString& text)
{
    QString shown = text;
    if (shown.size() > kMaxProgramTextLength) {
        core::showMessage(core::LoadResString(core::stringid::kVeryLongString),
                          core::LoadResString(core::stringid::kApplicationTitle), core::MessageIcon::Warning);
        shown.truncate(kMaxProgramTextLength);
    }
    if (!isAcceptableText(shown)) {
        ShowMessage(m_badSymbolText);
        // The loop drops characters from the end until the rest passes, for example "12a" becomes
        // "12" and "1..2" becomes "1.". It stops at the empty text at the latest.
        while (!shown.isEmpty() && !isAcceptableText(shown))
            shown.chop(1);
        core::showMessage(m_outOfRangeText, core::LoadResString(core::stringid::kApplicationTitle),
                          core::MessageIcon::Warning);
    }
    QToolTip::hideText();
    // setText clears the undo history and moves the cursor, so it is skipped when the field
    // already holds this text.
    if (shown != this->text())
        setText(shown);
}

void CValidatingEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool printable = typed.size() == 1 && typed[0].isPrint();
    // Keys pressed with Ctrl go through, so paste shortcuts reach QLineEdit and the pasted text is
    // judged by the validator.
    if (printable && !event->modifiers().testFlag(Qt::ControlModifier) && !isAllowedCharacter(typed[0])) {
        ShowMessage(m_badSymbolText);
        // The key is accepted so that it neither reaches QLineEdit nor travels to the parent
        // widget.
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

CEditFloat::CEditFloat(QWidget* parent) : CValidatingEdit("eE.,-1234567890+", parent) {}

bool CEditFloat::isAcceptableText(const QString& text) const { return checkTextValidator(text); }

CEditInt::CEditInt(QWidget* parent) : CValidatingEdit("-1234567890", parent) {}

bool CEditInt::isAcceptableText(const QString& text) const { return hasOnlyAllowedCharacters(text); }

}  // namespace halvo::ui::Controls
