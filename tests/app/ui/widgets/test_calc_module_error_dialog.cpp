// The calculation error dialog on the offscreen platform: its texts, the
// collapsed start and the details toggle, and its use by the calculation link.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/core/calc_link.h"
#include "app/ui/widgets/calc_link_interface.h"
#include "app/ui/widgets/calc_module_error_dialog.h"

namespace halvo::ui {
namespace {

// One application on the offscreen platform for the whole test program,
// ended before the program's static objects go.
class OffscreenApplication : public ::testing::Environment {
public:
    // The platform has to be set in the environment before QApplication is created, or Qt would
    // look for a display.
    void SetUp() override {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(m_argc, m_argv);
    }
    void TearDown() override { m_app.reset(); }

private:
    // QApplication keeps references to argc and argv for its whole life. They are members declared
    // before m_app, so they are destroyed after it.
    int m_argc = 1;
    // Twelve characters hold the eleven of the name and its terminating zero.
    char m_name[12] = "test_app_ui";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QApplication> m_app;
};

// Registered during static initialisation; googletest takes ownership of the environment and runs
// its SetUp before any test.
[[maybe_unused]] const auto* const kApplication = ::testing::AddGlobalTestEnvironment(new OffscreenApplication);

class CalcModuleErrorDialogTest : public ::testing::Test {
protected:
    // The parts are found by object name. A lookup gives null if the dialog names them otherwise,
    // which the first test checks with ASSERT_NE.
    QPushButton* details() const { return dialog.findChild<QPushButton*>(QStringLiteral("details")); }
    QPushButton* ok() const { return dialog.findChild<QPushButton*>(QStringLiteral("ok")); }
    QPlainTextEdit* errorText() const { return dialog.findChild<QPlainTextEdit*>(QStringLiteral("errorText")); }
    QLabel* description() const { return dialog.findChild<QLabel*>(QStringLiteral("description")); }

    CCalcModuleErrorDialog dialog;
};

TEST_F(CalcModuleErrorDialogTest, ShowsItsTextsAndTheGivenMessages) {
    // The details text is given with \r\n line ends and is expected back from toPlainText with \n
    // only.
    dialog.initMessages(QStringLiteral("Medium type undefined"), QStringLiteral(" RUNTIME ERRORS\r\n !ERROR 656\r\n"));
    ASSERT_NE(details(), nullptr);
    ASSERT_NE(ok(), nullptr);
    ASSERT_NE(errorText(), nullptr);
    ASSERT_NE(description(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Ошибка расчёта"));
    EXPECT_EQ(details()->text(), QStringLiteral("Подробнее..."));
    EXPECT_TRUE(ok()->isDefault());
    EXPECT_EQ(description()->text(), QStringLiteral("Medium type undefined"));
    EXPECT_EQ(errorText()->toPlainText(), QStringLiteral(" RUNTIME ERRORS\n !ERROR 656\n"));
    EXPECT_TRUE(errorText()->isReadOnly());
}

TEST_F(CalcModuleErrorDialogTest, OpensCollapsedAndDetailsToggleTheErrorText) {
    dialog.initMessages(QStringLiteral("Medium type undefined"), QStringLiteral("text"));
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isDetailsShown());
    EXPECT_FALSE(errorText()->isVisible());
    // The height in the collapsed state, which the second click on Details must restore exactly.
    const int collapsed = dialog.height();

    QTest::mouseClick(details(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog.isDetailsShown());
    EXPECT_TRUE(errorText()->isVisible());
    // Opening must grow the dialog by more than half the height of the error text, so the text
    // gets room instead of squeezing the rest.
    EXPECT_GT(dialog.height(), collapsed + errorText()->height() / 2);

    QTest::mouseClick(details(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialog.isDetailsShown());
    EXPECT_FALSE(errorText()->isVisible());
    EXPECT_EQ(dialog.height(), collapsed);
}

TEST_F(CalcModuleErrorDialogTest, OkCloses) {
    dialog.show();
    QTest::mouseClick(ok(), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// The directory exists but the input file does not, so the kernel run fails and reports error 602.
TEST(CalcLinkInterface, FailedRunOpensTheDialogWithTheLibrarysTexts) {
    installCalcLinkInterface();
    QTemporaryDir dir;
    const QString missingInput = QDir(dir.path()).filePath(QStringLiteral("halvo_calc1.dat"));

    QString shownDescription;
    QString shownText;
    bool collapsed = false;
    // A zero timer fires inside the event loop of the modal dialog that runKernel opens. The
    // callback reads the dialog's texts and accepts the dialog, so the run can return. If no such
    // dialog is active, the callback does nothing, the values keep their defaults and the checks
    // fail.
    QTimer::singleShot(0, [&] {
        auto* shown = qobject_cast<CCalcModuleErrorDialog*>(QApplication::activeModalWidget());
        if (!shown) return;
        shownDescription = shown->findChild<QLabel*>(QStringLiteral("description"))->text();
        shownText = shown->findChild<QPlainTextEdit*>(QStringLiteral("errorText"))->toPlainText();
        collapsed = !shown->isDetailsShown();
        shown->accept();
    });
    core::runKernel(missingInput);
    // Removing the presenter and the key query afterwards keeps later tests from opening dialogs
    // or asking for keys.
    core::setCalcErrorPresenter(nullptr);
    core::setControlKeyQuery({});

    EXPECT_EQ(shownDescription, QStringLiteral("Initial data file not found"));
    EXPECT_TRUE(shownText.contains(QStringLiteral(" !ERROR 602: INPUT INPUT FILE "))) << shownText.toStdString();
    EXPECT_TRUE(collapsed);
}

}  // namespace
}  // namespace halvo::ui
