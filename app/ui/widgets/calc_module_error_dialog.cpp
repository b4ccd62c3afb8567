#include "app/ui/widgets/calc_module_error_dialog.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace halvo::ui {
namespace {

// Both interface languages show these texts in Russian.
const QString kTitle = QStringLiteral("Ошибка расчёта");
const QString kDetails = QStringLiteral("Подробнее...");

// Sizes of the controls in dialog units.
constexpr int kDescriptionWidth = 205;
constexpr int kDescriptionHeight = 30;
constexpr int kButtonHeight = 14;
constexpr int kDetailsButtonWidth = 57;
constexpr int kOkButtonWidth = 50;
constexpr int kErrorTextWidth = 261;
constexpr int kErrorTextHeight = 96;

}  // namespace

CCalcModuleErrorDialog::CCalcModuleErrorDialog(QWidget* parent)
    : QDialog(parent),
      m_description(new QLabel(this)),
      m_detailsButton(new QPushButton(kDetails, this)),
      m_okButton(new QPushButton(QStringLiteral("OK"), this)),
      m_errorText(new QPlainTextEdit(this)) {
    setWindowTitle(kTitle);
    setModal(true);

    auto* icon = new QLabel(this);
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this).pixmap(iconSize));

    m_description->setObjectName(QStringLiteral("description"));
    m_description->setWordWrap(true);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description->setMinimumSize(horizontalUnits(kDescriptionWidth), verticalUnits(kDescriptionHeight));

    m_detailsButton->setObjectName(QStringLiteral("details"));
    m_detailsButton->setMinimumSize(horizontalUnits(kDetailsButtonWidth), verticalUnits(kButtonHeight));
    m_okButton->setObjectName(QStringLiteral("ok"));
    m_okButton->setMinimumSize(horizontalUnits(kOkButtonWidth), verticalUnits(kButtonHeight));
    m_okButton->setDefault(true);

    m_errorText->setObjectName(QStringLiteral("errorText"));
    m_errorText->setReadOnly(true);
    m_errorText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_errorText->setMinimumSize(horizontalUnits(kErrorTextWidth), verticalUnits(kErrorTextHeight));
    m_errorText->hide();

    auto* layout = new QGridLayout(this);
    layout->addWidget(icon, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(m_description, 0, 1, 1, 2);
    layout->addWidget(m_detailsButton, 1, 0, 1, 2, Qt::AlignLeft);
    layout->addWidget(m_okButton, 1, 2, Qt::AlignRight);
    layout->addWidget(m_errorText, 2, 0, 1, 3);
    // The dialog takes the size of what it shows: collapsed without the text.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_detailsButton, &QPushButton::clicked, this, &CCalcModuleErrorDialog::onDetailsClicked);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void CCalcModuleErrorDialog::initMessages(const QString& description, const QString& errorFileText) {
    m_description->setText(description);
    m_errorText->setPlainText(errorFileText);
}

bool CCalcModuleErrorDialog::isDetailsShown() const { return !m_errorText->isHidden(); }

void CCalcModuleErrorDialog::onDetailsClicked() { m_errorText->setVisible(!isDetailsShown()); }

int CCalcModuleErrorDialog::horizontalUnits(int units) const { return units * fontMetrics().averageCharWidth() / 4; }

int CCalcModuleErrorDialog::verticalUnits(int units) const { return units * fontMetrics().height() / 8; }

}  // namespace halvo::ui
