// The chart pane and control: tabs and titles in both languages, the layout
// of at least 300 x 300, refresh from the document and the copy and save of
// the picture.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTabBar>
#include <QTemporaryDir>

#include "app/core/halvo_doc.h"
#include "app/core/message_notifier.h"
#include "app/core/string_resources.h"
#include "app/ui/chart_pane/chart_image_saver.h"
#include "app/ui/chart_pane/graphic_ctrl.h"
#include "app/ui/chart_pane/graphics_form.h"
#include "tests/app/ui/chart/chart_fixtures.h"

namespace halvo::ui {
namespace {

class RecordingNotifier : public core::IMessageNotifier {
public:
    // Registers itself as the one global message notifier for the fixture's lifetime and
    // unregisters on destruction, so any message shown during a test lands in `messages`.
    RecordingNotifier() { core::setMessageNotifier(this); }
    ~RecordingNotifier() override { core::setMessageNotifier(nullptr); }
    void showMessage(const QString& text, const QString& caption, core::MessageIcon) override
    {
        // Each message is stored as "caption|text", so a test can check the caption and the text
        // in one string, as in "Error|Unable to create file.".
        messages.append(caption + QLatin1Char('|') + text);
    }
    QStringList messages;
};

class ScriptedSaveDialogs : public IChartImageSaveDialogs {
public:
    // Plays the save dialog. It records the offered filters every time. An empty `path` stands for
    // a cancelled dialog.
    std::optional<Choice> askSavePath(QWidget*, const QStringList& filters) override
    {
        offered = filters;
        if (path.isEmpty())
            return std::nullopt;
        // The filter index is looked up among the offered filters. A filter name that was not
        // offered gives -1.
        return Choice{path, static_cast<int>(filters.indexOf(filter))};
    }
    // Records every name it is asked to overwrite and answers with `allowOverwrite`, which is
    // false unless a test sets it.
    bool confirmOverwrite(QWidget*, const QString& asked) override
    {
        overwriteAsked.append(asked);
        return allowOverwrite;
    }
    QString path;
    QString filter;
    bool allowOverwrite = false;
    QStringList offered;
    QStringList overwriteAsked;
};

class GraphicsFormTest : public ::testing::Test {
protected:
    // One node "N1" with three points is the document's data. The window is sized and shown so
    // that the layout runs before any geometry is checked.
    void SetUp() override
    {
        core::setInterfaceLanguage(core::InterfaceLanguage::English);
        auto nodes = std::make_shared<core::CNodes>();
        nodes->push_back(chart::test::makeNode(QStringLiteral("N1"), {{0.0, 0.0}, {5.0, 7.0}, {10.0, 3.0}}));
        document.setData(nodes);
        form.resize(820, 640);
        form.show();
        // The scripted dialogs replace the real ones, so saving never opens a window.
        form.chart()->setImageSaveDialogs(&dialogs);
    }
    // Resets the language even when a test fails while Russian is set, so later tests start in
    // English.
    void TearDown() override { core::setInterfaceLanguage(core::InterfaceLanguage::English); }

    // Returns an empty array when the file cannot be opened, so a missing file fails the
    // comparison instead of reading garbage.
    QByteArray firstBytes(const QString& path, int count)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.read(count) : QByteArray();
    }

    core::CHalvoDoc document;
    // Declared after `document` because the form keeps the document's address; the members are
    // built in declaration order.
    CGraphicsForm form{nullptr, &document};
    ScriptedSaveDialogs dialogs;
    RecordingNotifier notifier;
    QTemporaryDir folder;
};

TEST_F(GraphicsFormTest, TabsAndTitlesInBothLanguages)
{
    const QStringList english{"  Thrust Transient  ", "  Jet Shape  ", "  Jet Pressure on Target  ",
                              "  Jet Temperature on Target  ", "  Jet Wetness on Target  "};
    ASSERT_EQ(form.tabs()->count(), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(form.tabs()->tabText(k), english[k]);

    core::setInterfaceLanguage(core::InterfaceLanguage::Russian);
    form.afterUpdateLanguage();
    const QStringList russian{
        QStringLiteral("  Время выхода на стационар  "), QStringLiteral("  Форма струи  "),
        QStringLiteral("  Давление струи на преграду   "), QStringLiteral("  Температура струи на преграде  "),
        QStringLiteral("  Влажность струи на преграде  ")};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(form.tabs()->tabText(k), russian[k]);

    // The ten axis titles: primary then secondary of each kind, with their places.
    const struct {
        int kind;
        int primaryPosition;
        const char* primary;
        const char* secondary;
    } titles[] = {
        {0, 2, "Время, сек.", "Реактивная сила струи, Н"},
        {1, 2, "Координата вдоль оси струи, мм", "Радиус границы струи, мм"},
        {2, 2, "Избыточное давление, МПа", "R-координата от оси струи, мм"},
        {3, 3, "R-координата от оси струи  (мм)", "Температура торможения, °C"},
        {4, 3, "R-координата от оси струи  (мм)", "Влажность"},
    };
    for (const auto& t : titles) {
        // For each kind, the primary title's position and the secondary title's position add up to
        // 5: primary 2 pairs with secondary 3, primary 3 with secondary 2.
        EXPECT_EQ(chart::primaryTitle(t.kind).text(), QString::fromUtf8(t.primary));
        EXPECT_EQ(chart::primaryTitle(t.kind).position(), t.primaryPosition);
        EXPECT_EQ(chart::secondaryTitle(t.kind).text(), QString::fromUtf8(t.secondary));
        EXPECT_EQ(chart::secondaryTitle(t.kind).position(), 5 - t.primaryPosition);
    }
    // The title texts follow the current language directly, without a form update in between.
    core::setInterfaceLanguage(core::InterfaceLanguage::English);
    EXPECT_EQ(chart::secondaryTitle(3).text(), QStringLiteral("Stagnation Temperature, °C"));
    EXPECT_EQ(chart::primaryTitle(4).text(), QStringLiteral("R-coordinate from Jet Axis (mm)"));
}

TEST_F(GraphicsFormTest, ChartBelowTheTabsAndAtLeastThreeHundredPixels)
{
    const int tabHeight = form.tabs()->tabRect(0).height();
    const QSize viewport = form.viewport()->size();
    // The chart keeps a 5 pixel margin on every side and sits below the tab row. With an 820 x 640
    // window that means x 5, y tabHeight + 5, width viewport − 10 and height viewport − tabHeight
    // − 10.
    EXPECT_EQ(form.chart()->geometry(),
              QRect(5, tabHeight + 5, viewport.width() - 10, viewport.height() - tabHeight - 10));
    // The backing image is expected to match the widget size after every layout.
    EXPECT_EQ(form.chart()->image().size(), form.chart()->size());

    form.resize(200, 150);
    // Shrinking the window below 300 x 300 leaves the inner widget at 300 x 300. The chart then
    // gets 300 − 10 = 290 pixels of width.
    EXPECT_EQ(form.widget()->size(), QSize(300, 300));
    EXPECT_EQ(form.chart()->geometry(), QRect(5, tabHeight + 5, 290, 300 - tabHeight - 10));
}

TEST_F(GraphicsFormTest, TabChangeAndRefreshShowTheSelectedKind)
{
    form.tabs()->setCurrentIndex(3);
    // The chart's kind follows the tab index.
    EXPECT_EQ(form.chart()->graphicType(), 3);
    // The node has no temperature curve: an empty plot.
    EXPECT_TRUE(form.chart()->layout().points.empty());
    form.tabs()->setCurrentIndex(0);
    // Back on tab 0 the node's three points are plotted again.
    EXPECT_EQ(form.chart()->layout().points.points().size(), 3u);

    // Unchecking the node and telling the document empties the plot.
    document.data()->node(0)->setCheck(false);
    // The state change is reported for index -1 after the node was unchecked. The plot follows the
    // document only through this notification.
    document.changeItemState(-1);
    EXPECT_TRUE(form.chart()->layout().points.empty());
}

TEST_F(GraphicsFormTest, CopyPutsTheBackupPictureOnTheClipboardAtOnce)
{
    // A hovered title would be blue on screen, never in the copy.
    form.chart()->setGraphiType(0);
    // Copying is a request flag on the document that `copyOrSaveNow` handles and then clears to
    // none.
    document.setSaveOrCopyFlag(core::kCopyGraph);
    form.copyOrSaveNow();
    EXPECT_EQ(document.save_or_copy_flag(), core::kSaveOrCopyNone);
    const QImage copied = QGuiApplication::clipboard()->image();
    // The clipboard image is compared after conversion to RGB32, the backup picture's format.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), form.chart()->backupImage());
    EXPECT_EQ(copied.size(), form.chart()->size());

    // Nothing is asked for without a request.
    form.copyOrSaveNow();
    // With the flag cleared, the second call opens no dialog, and neither did the copy.
    EXPECT_TRUE(dialogs.offered.isEmpty());
}

TEST_F(GraphicsFormTest, SaveFollowsTheChosenTypeAndAddsItsExtension)
{
    const QStringList offered{"BMP (*.bmp)", "JPEG (*.jpg *.jpeg)", "TIFF (*.tiff *.tif)", "PNG (*.png)"};
    dialogs.filter = QStringLiteral("JPEG (*.jpg *.jpeg)");
    // The name ends in ".png" but JPEG is chosen. The bytes must follow the chosen filter, and the
    // existing extension is kept.
    dialogs.path = folder.filePath(QStringLiteral("x.png"));
    document.setSaveOrCopyFlag(core::kSaveGraphToFile);
    form.copyOrSaveNow();
    EXPECT_EQ(document.save_or_copy_flag(), core::kSaveOrCopyNone);
    EXPECT_EQ(dialogs.offered, offered);  // GIF has no writer here
    // The first two bytes checked are the JPEG start marker, not the PNG signature.
    EXPECT_EQ(firstBytes(dialogs.path, 2), QByteArray("\xFF\xD8"));

    // A folder with a dot and a file name without one: the extension is added.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("a.b")));
    dialogs.filter = QStringLiteral("PNG (*.png)");
    // Only the file name's own dot counts. The dot in the folder "a.b" does not stop ".png" from
    // being added.
    dialogs.path = folder.filePath(QStringLiteral("a.b/chart"));
    document.setSaveOrCopyFlag(core::kSaveGraphToFile);
    form.copyOrSaveNow();
    EXPECT_EQ(firstBytes(folder.filePath(QStringLiteral("a.b/chart.png")), 4), QByteArray("\x89PNG"));
    EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(GraphicsFormTest, OverwriteIsAskedForTheFinalNameAndAFailedWriteIsReported)
{
    const QString existing = folder.filePath(QStringLiteral("chart.bmp"));
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    dialogs.filter = QStringLiteral("BMP (*.bmp)");
    // "chart" becomes "chart.bmp", which already exists. The overwrite question must name that
    // final path, and refusing it leaves "keep" in the file.
    dialogs.path = folder.filePath(QStringLiteral("chart"));
    document.setSaveOrCopyFlag(core::kSaveGraphToFile);
    form.copyOrSaveNow();
    EXPECT_EQ(dialogs.overwriteAsked, QStringList{existing});
    EXPECT_EQ(firstBytes(existing, 4), QByteArray("keep"));

    // The folder "missing" does not exist, so the write fails and one error message is shown.
    dialogs.path = folder.filePath(QStringLiteral("missing/chart.png"));
    document.setSaveOrCopyFlag(core::kSaveGraphToFile);
    form.copyOrSaveNow();
    EXPECT_EQ(notifier.messages, QStringList{QStringLiteral("Error|Unable to create file.")});
}

TEST(ChartImageFile, ExtensionOnlyForAFileNameWithoutADot)
{
    // An extension is added only when the last path component has no dot, whatever the folders
    // contain.
    EXPECT_EQ(withDefaultExtension(QStringLiteral("/t/a.b/chart"), QStringLiteral(".png")),
              QStringLiteral("/t/a.b/chart.png"));
    EXPECT_EQ(withDefaultExtension(QStringLiteral("/t/x.png"), QStringLiteral(".jpg")), QStringLiteral("/t/x.png"));
    EXPECT_EQ(withDefaultExtension(QStringLiteral("chart"), QStringLiteral(".bmp")), QStringLiteral("chart.bmp"));
}

}  // namespace
}  // namespace halvo::ui
