#pragma once
// Single-line edits for numbers that refuse, while the user types, pastes or
// drops text, what cannot belong to a number, and say why in a balloon at the
// field: Controls::CEditFloat for real values, Controls::CEditInt for integers.

#include <QLineEdit>
#include <QString>

namespace halvo::ui::Controls {

// The shape of a real number being typed: optional blanks, a sign, digits, a
// point, digits, an exponent mark, a sign and digits, each part optional, so
// that "-", "." and "1e-" pass as partial input while "1..", "1-", "1e5e",
// "1e1.", "1 2" and "1,5" do not.
bool checkTextValidator(const QString& text);

// What the two edits share; each says which texts it takes.
class CValidatingEdit : public QLineEdit {
    Q_OBJECT

public:
    // The longest text the program sets.
    static constexpr int kMaxProgramTextLength = 260;

    // Text set by the program: a longer text is cut to kMaxProgramTextLength
    // characters with a message, a text the field refuses is cut to its longest
    // part it takes with a message, then the balloon goes and the text is set.
    void setProgramText(const QString& text);

    // The warning at the field: a beep and a balloon under it.
    void ShowMessage(const QString& text);

    // True when the field takes `text` as its whole content.
    virtual bool isAcceptableText(const QString& text) const = 0;

protected:
    CValidatingEdit(const char* allowedCharacters, QWidget* parent);

    // The characters a user may type without holding Ctrl.
    bool isAllowedCharacter(QChar c) const { return m_allowedCharacters.contains(c); }
    // True when every character of the trimmed text may be typed.
    bool hasOnlyAllowedCharacters(const QString& text) const;

    void keyPressEvent(QKeyEvent* event) override;

private:
    class Validator;

    const QString m_allowedCharacters;
    const QString m_balloonTitle;
    const QString m_outOfRangeText;
    const QString m_badSymbolText;
};

class CEditFloat : public CValidatingEdit {
    Q_OBJECT

public:
    explicit CEditFloat(QWidget* parent = nullptr);
    bool isAcceptableText(const QString& text) const override;
};

class CEditInt : public CValidatingEdit {
    Q_OBJECT

public:
    explicit CEditInt(QWidget* parent = nullptr);
    bool isAcceptableText(const QString& text) const override;
};

}  // namespace halvo::ui::Controls
