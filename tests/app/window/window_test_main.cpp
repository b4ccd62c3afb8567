// Starts the program as a user would (a copy of the sample project on the
// command line, a private home), calculates every node and runs the scenes.
// Usage: test_app_window [--output-dir DIR] [gtest options]

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "app/core/calc_link.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/nodes/nodes_list.h"
#include "app/ui/widgets/message_box.h"
#include "tests/app/private_home.h"
#include "tests/app/window/window_test_support.h"

namespace halvo::window_test {
namespace {

ui::CHalvoApp* g_application = nullptr;
QString g_outputFolder;

// Messages and calculation errors are printed, never shown: a scene must not wait for a user.
class PrintingCalcErrorPresenter final : public core::ICalcErrorPresenter {
public:
    void showCalcError(const QString& description, const QString& errorFileText) override
    {
        std::fprintf(stderr, "calculation error: %s\n%s\n", qPrintable(description), qPrintable(errorFileText));
    }
};

QMessageBox::StandardButton printMessage(QWidget*, const QString& text, const QString& caption, QMessageBox::Icon,
                                         QMessageBox::StandardButtons)
{
    std::fprintf(stderr, "message box: %s: %s\n", qPrintable(caption), qPrintable(text));
    return QMessageBox::Ok;
}

// Takes "--output-dir DIR" out of the arguments.
QString takeOutputFolder(std::vector<char*>& arguments)
{
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        if (std::string(arguments[i]) == "--output-dir") {
            const QString folder = QString::fromLocal8Bit(arguments[i + 1]);
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                            arguments.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            return folder;
        }
    }
    return QDir::currentPath() + QStringLiteral("/screenshots");
}

}  // namespace

ui::CHalvoApp& application() { return *g_application; }

ui::CMainFrame& mainFrame() { return *g_application->mainFrame(); }

void restorePrintingMessageBoxes() { ui::Helper::setMessageBoxHook(printMessage); }

void settle()
{
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(20);
    }
}

void useLanguage(const QString& tag)
{
    if (application().language() != tag)
        application().setLanguage(tag);
    settle();
}

bool isBlank(const QImage& image)
{
    if (image.isNull())
        return true;
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    const QRgb first = pixels.pixel(0, 0);
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            if (line[x] != first)
                return false;
    }
    return true;
}

namespace {

void saveImage(const QImage& image, const QString& name)
{
    const QString path = g_outputFolder + u'/' + name + QStringLiteral(".png");
    EXPECT_TRUE(image.save(path)) << qPrintable(path);
    EXPECT_FALSE(isBlank(image)) << qPrintable(name) << " is blank";
}

}  // namespace

void saveScreenshot(QWidget& widget, const QString& name)
{
    settle();
    saveImage(widget.grab().toImage(), name);
}

void saveScreenArea(QWidget& widget, const QString& name)
{
    // The screen shows a window only once the X server has mapped it, which a
    // busy server does late: every window that is up (the widget's own, a tip
    // over it) must be on the screen before it is grabbed.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(window, kWindowDeadlineMs))
                << qPrintable(window->objectName()) << " is not on the screen";
        }
    }
    settle();
    const QRect area(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    QImage image;
    if (QScreen* screen = widget.screen())
        image = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
    saveImage(image.isNull() ? widget.grab().toImage() : image, name);
}

}  // namespace halvo::window_test

int main(int argc, char** argv)
{
    using namespace halvo;
    std::vector<char*> arguments(argv, argv + argc);
    window_test::g_outputFolder = window_test::takeOutputFolder(arguments);
    int remaining = static_cast<int>(arguments.size());
    ::testing::InitGoogleTest(&remaining, arguments.data());
    QDir().mkpath(window_test::g_outputFolder);

    QTemporaryDir home;
    if (!home.isValid())
        return 2;
    test::usePrivateHome(home.path());

    const QString project = home.path() + QStringLiteral("/sample.halvoprj");
    if (!QFile::copy(QStringLiteral(HALVO_SAMPLE_PROJECT), project)) {
        std::fprintf(stderr, "cannot copy the sample project\n");
        return 2;
    }
    QByteArray projectArgument = QFile::encodeName(project);
    char language[] = "-l";
    char english[] = "en-US";
    std::vector<char*> programArguments{arguments[0], projectArgument.data(), language, english, nullptr};
    int programArgumentCount = static_cast<int>(programArguments.size()) - 1;

    ui::Helper::setMessageBoxHook(window_test::printMessage);
    ui::CHalvoApp app(programArgumentCount, programArguments.data());
    window_test::g_application = &app;
    if (!app.InitInstance()) {
        std::fprintf(stderr, "the program did not start\n");
        return 2;
    }
    window_test::PrintingCalcErrorPresenter presenter;
    core::setCalcErrorPresenter(&presenter);
    // Every node is calculated as the user does it: the Run button of the node list.
    auto* nodeList = app.mainFrame()->findChild<ui::CNodesList*>();
    auto* run = nodeList ? nodeList->findChild<QPushButton*>(QStringLiteral("run")) : nullptr;
    if (!run) {
        std::fprintf(stderr, "the node list has no Run button\n");
        return 2;
    }
    window_test::settle();
    run->click();
    window_test::settle();

    const int result = RUN_ALL_TESTS();
    core::setCalcErrorPresenter(nullptr);
    app.ExitInstance();
    return result;
}
