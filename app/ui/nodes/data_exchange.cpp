#include "app/ui/nodes/data_exchange.h"

#include <QLineEdit>
#include <climits>

#include "app/core/c_locale_numbers.h"
#include "app/core/message_notifier.h"
#include "app/core/string_resources.h"
#include "app/ui/nodes/validating_edits.h"

namespace halvo::ui {
namespace {

// The longest text the real-value exchange reads from a field.
constexpr qsizetype kMaxReadLength = 399;

void setFieldText(QLineEdit* field, const QString& text)
{
    if (auto* validating = qobject_cast<Controls::CValidatingEdit*>(field))
        validating->setProgramText(text);
    else if (field->text() != text)
        field->setText(text);
}

}  // namespace

void CDataExchange::fail(QLineEdit* field, const QString& prompt)
{
    core::showMessage(prompt, core::LoadResString(core::stringid::kApplicationTitle), core::MessageIcon::Warning);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    m_failed = true;
}

void DDX_TextD(CDataExchange& dx, QLineEdit* field, double& value)
{
    if (!dx.isOk())
        return;
    if (!dx.isSaving()) {
        setFieldText(field, QString::fromStdString(core::formatC("%.15g", value)));
        return;
    }
    const QString text = field->text().left(kMaxReadLength);
    if (text.isEmpty() || text == QLatin1String(".") || text == QLatin1String(",")) {
        value = 0.0;
        return;
    }
    std::size_t consumed = 0;
    const double read = core::leadingDouble(text.toStdString(), &consumed);
    if (consumed == 0) {
        dx.fail(field, core::LoadResString(core::stringid::kEnterNumber));
        return;
    }
    value = read;
}

void DDX_TextI(CDataExchange& dx, QLineEdit* field, int& value)
{
    if (!dx.isOk())
        return;
    if (!dx.isSaving()) {
        setFieldText(field, QString::fromStdString(core::formatC("%d", value)));
        return;
    }
    std::size_t consumed = 0;
    const long read = core::leadingInteger(field->text().toStdString(), &consumed);
    if (consumed == 0 || read < INT_MIN || read > INT_MAX) {
        dx.fail(field, core::LoadResString(core::stringid::kEnterInteger));
        return;
    }
    value = static_cast<int>(read);
}

void DDX_Text(CDataExchange& dx, QLineEdit* field, QString& value)
{
    if (!dx.isOk())
        return;
    if (dx.isSaving())
        value = field->text();
    else
        setFieldText(field, value);
}

void DDV_MinMaxInt(CDataExchange& dx, QLineEdit* field, int value, int minimum, int maximum)
{
    if (!dx.isOk() || !dx.isSaving() || (value >= minimum && value <= maximum))
        return;
    dx.fail(field, core::LoadResString(core::stringid::kEnterIntegerInRange).arg(minimum).arg(maximum));
}

void DDV_MaxChars(CDataExchange& dx, QLineEdit* field, const QString& value, int maximum)
{
    if (!dx.isOk() || !dx.isSaving() || value.size() <= maximum)
        return;
    dx.fail(field, core::LoadResString(core::stringid::kEnterAtMostCharacters).arg(maximum));
}

}  // namespace halvo::ui
