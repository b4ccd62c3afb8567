// A long session of the program's window as a user has it, from start-up to
// the end of the program: projects opened from the recent files and the Open
// dialog, saved, exported, imported and calculated; charts and tables copied
// and saved; nodes removed, renamed, edited and calculated from the node
// dialog; listings, both interface languages, the help and the About box;
// the close question answered Cancel, then No. A second session switches the
// language from the menus with the mouse again and again between the other
// commands. Every modal window is really opened and answered, and any Qt
// warning fails the session. Run under AddressSanitizer, a use of a freed
// object anywhere on the way, also while the program ends, fails it. The
// platform is offscreen unless QT_QPA_PLATFORM names another (scripts/test
// runs the sessions on xcb in a virtual X server as well).

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <iterator>
#include <optional>
#include <string_view>

#include "app/core/halvo_doc.h"
#include "app/core/nodes.h"
#include "app/core/recent_file_list.h"
#include "app/core/settings_keys.h"
#include "app/ui/frame/about_dlg.h"
#include "app/ui/frame/command_ids.h"
#include "app/ui/chart_pane/graphic_ctrl.h"
#include "app/ui/chart_pane/graphics_form.h"
#include "app/ui/frame/halvo_app.h"
#include "app/ui/widgets/help_opener.h"
#include "app/ui/chart_pane/line_style_dialog.h"
#include "app/ui/nodes/list_ctrl_ex.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/nodes/node_parameters_dialog.h"
#include "app/ui/nodes/nodes_list.h"
#include "app/ui/tables/result_listings_dialog.h"
#include "app/ui/widgets/calc_module_error_dialog.h"
#include "app/ui/tables/tables_form.h"
#include "tests/app/private_home.h"
#include "tests/app/session/english_command_line.h"
#include "tests/app/session/session_dialogs.h"

namespace halvo::session_test {
namespace {

// The end of the program must not take longer than this.
constexpr int kCloseDeadlineMs = 10000;

const QString kSaveQuestion = QStringLiteral("Save changes for project?");
// The library's answer to water above its boiling point at the node's pressure.
const QString kMediumUndefined = QStringLiteral("Medium type undefined");

// Water at 400 °C and 10 MPa: the library's run stops at this node.
std::shared_ptr<core::CNode> hotWaterNode()
{
    auto node = std::make_shared<core::CNode>();
    node->node_id = QStringLiteral("HOTWT");
    node->external_diameter = 325.0;
    node->wall_thickness = 16.0;
    node->length = 5000.0;
    node->number_of_bends = 1;
    node->phase = core::EnPhases::Water;
    node->gauge_pressure = 10.0;
    node->temperature = 400.0;
    node->rupture_type = core::EnRuptureType::BC_UNLIM;
    node->area = 67425.6;
    node->flow_limiter = core::YesNoType::No;
    node->distance_to_target = 1000.0;
    node->setCheck(true);
    return node;
}

void sendMouse(QWidget* widget, QEvent::Type type, QPoint p, Qt::MouseButton button = Qt::NoButton)
{
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(p), QPointF(widget->mapToGlobal(p)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Chooses the file in the program's file dialog and accepts it.
std::function<void(QFileDialog&)> choose(const QString& path, const QString& nameFilter = {})
{
    return [path, nameFilter](QFileDialog& dialog) {
        if (!nameFilter.isEmpty())
            dialog.selectNameFilter(nameFilter);
        dialog.selectFile(path);
        static_cast<QDialog&>(dialog).accept();  // as the dialog's Open or Save button does
    };
}

class LongSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        qtWarnings.emplace();
        ASSERT_TRUE(home.isValid());
        test::usePrivateHome(home.path());
        ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("files")));
        // The offscreen platform unless another one is asked for (xcb in a virtual X server).
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        ui::setHelpUrlOpener([this](const QUrl& url) {
            helpPages.append(url);
            return true;
        });

        samplePath = file("sample.halvoprj");
        ASSERT_TRUE(QFile::copy(QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj"), samplePath));
        QFile::setPermissions(samplePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        core::CNodes other;
        ASSERT_TRUE(other.load(samplePath));
        other.push_back(hotWaterNode());
        otherPath = file("other.halvoprj");
        ASSERT_TRUE(other.save(otherPath));
        core::CRecentFileList().add(samplePath);

        application.emplace(commandLine.argc, commandLine.argv);
        ASSERT_TRUE(application->InitInstance());
        ASSERT_TRUE(makeActive(frame())) << "the main window did not become active";
        settle();
    }

    void TearDown() override
    {
        if (application) {
            closeModalWindows();
            application->ExitInstance();
            application.reset();
        }
        ui::setHelpUrlOpener({});
        // Also the warnings of the program's end, which come with the application's.
        EXPECT_TRUE(QtWarnings::recorded().isEmpty())
            << "Qt warnings:\n" << QtWarnings::recorded().join(u'\n').toStdString();
        qtWarnings.reset();
    }

    // Closes the main window from inside the running event loop, as a click on
    // its close button does, and returns the loop's exit code.
    int closeThroughTheEventLoop()
    {
        QTimer::singleShot(0, &frame(), [this] { frame().close(); });
        QTimer::singleShot(kCloseDeadlineMs, application.operator->(), [] {
            ADD_FAILURE() << "the program did not end after the close";
            QCoreApplication::exit(1);
        });
        return application->exec();
    }

    QString file(const char* name) const { return home.path() + QStringLiteral("/files/") + QLatin1String(name); }
    ui::CMainFrame& frame() const { return *application->mainFrame(); }
    core::CHalvoDoc& document() const { return *application->document(); }
    int nodeCount() const { return document().data() ? document().data()->size() : 0; }
    // The node list pane of now: a language switch replaces it.
    ui::CNodesList& pane() const { return *qobject_cast<ui::CNodesList*>(frame().nodeListPane()); }
    ui::Controls::CListCtrlEx& list() const
    {
        return *pane().findChild<ui::Controls::CListCtrlEx*>(QStringLiteral("nodes"));
    }
    QPushButton& paneButton(const char* name) const { return *pane().findChild<QPushButton*>(QLatin1String(name)); }
    ui::CGraphicsForm& chartPane() const { return *qobject_cast<ui::CGraphicsForm*>(frame().graphicsPane()); }
    ui::CTablesForm& tablesPane() const { return *qobject_cast<ui::CTablesForm*>(frame().tablesPane()); }

    // A key of the main window's shortcuts, pressed once the window is active,
    // as it is under a user's hands (after a dialog closed, the window
    // becomes active again only when the window system says so).
    void pressShortcut(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(makeActive(frame())) << "the main window did not become active";
        QTest::keyClick(&frame(), key, modifiers);
        settle();
    }

    void command(unsigned id)
    {
        QAction* action = frame().commandAction(id);
        ASSERT_NE(action, nullptr) << id;
        frame().updateCommandStates();
        ASSERT_TRUE(action->isEnabled()) << "command " << id << " is not available";
        action->trigger();
        settle();
    }

    // Opens menu `index` of the menu bar with a click on its title, as a user does.
    QMenu* clickMenuBar(int index)
    {
        QMenuBar* bar = frame().menuBar();
        QAction* title = bar->actions().value(index);
        if (!title || !title->menu()) {
            ADD_FAILURE() << "no menu " << index;
            return nullptr;
        }
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
        if (!QTest::qWaitFor([&] { return title->menu()->isVisible(); }, kDialogDeadlineMs)) {
            ADD_FAILURE() << "menu " << title->text().toStdString() << " did not open";
            return nullptr;
        }
        return title->menu();
    }

    // A click on an entry of an open menu; an entry with a submenu opens it and returns it.
    QMenu* clickMenuEntry(QMenu* menu, QAction* entry)
    {
        if (!menu || !entry || !menu->actions().contains(entry)) {
            ADD_FAILURE() << "the entry is not in the open menu";
            return nullptr;
        }
        const QPoint centre = menu->actionGeometry(entry).center();
        QTest::mouseMove(menu, centre);
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, centre);
        if (entry->menu() && !QTest::qWaitFor([&] { return entry->menu()->isVisible(); }, kDialogDeadlineMs))
            ADD_FAILURE() << "submenu " << entry->text().toStdString() << " did not open";
        settle();
        return entry->menu();
    }

    // View > Language > the language's entry, all with the mouse.
    void chooseLanguageFromMenu(unsigned languageCommand)
    {
        QMenu* view = clickMenuBar(2);
        ASSERT_NE(view, nullptr);
        QAction* languages = nullptr;
        for (QAction* entry : view->actions())
            if (entry->menu() && entry->menu()->actions().contains(frame().commandAction(languageCommand)))
                languages = entry;
        ASSERT_NE(languages, nullptr) << "no language submenu";
        const QPointer<QMenu> submenu = clickMenuEntry(view, languages);
        clickMenuEntry(submenu, frame().commandAction(languageCommand));
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu stayed open";
        // Qt goes on handling the click in that menu once the switch is done.
        EXPECT_FALSE(submenu.isNull()) << "the switch deleted the menu it was chosen from";
    }

    // The stored interface language, as the next start reads it.
    static QString storedLanguage() { return core::applicationSettings().value(core::kLanguageKey).toString(); }

    void clickRow(int row)
    {
        const QPoint centre = list().visualRect(list().model()->index(row, 1)).center();
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        settle();
    }

    void openRecentFile(const QString& path)
    {
        // The entries are made afresh when the File menu opens.
        QMenu* fileMenu = frame().menuBar()->actions().value(0)->menu();
        ASSERT_NE(fileMenu, nullptr);
        emit fileMenu->aboutToShow();
        const QList<QAction*> entries = frame().recentFileActions();
        for (QAction* entry : entries)
            if (entry->text().endsWith(QDir::toNativeSeparators(path))) {
                entry->trigger();
                settle();
                return;
            }
        ADD_FAILURE() << "no recent file entry for " << path.toStdString();
    }

    void tick(int row)
    {
        const QModelIndex index = list().model()->index(row, 0);
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        list().model()->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
        settle();
    }

    void clickRun()
    {
        QTest::mouseClick(&paneButton("run"), Qt::LeftButton);
        settle();
    }

    // Run on a project whose hot water node the library refuses: the
    // calculation error dialog with the code's description, answered OK.
    void clickFailingRun()
    {
        QString description;
        ASSERT_NO_FATAL_FAILURE(answerDialog<ui::CCalcModuleErrorDialog>(
            [&] { clickRun(); },
            [&](ui::CCalcModuleErrorDialog& error) {
                description = error.findChild<QLabel*>(QStringLiteral("description"))->text();
                error.findChild<QPushButton*>(QStringLiteral("ok"))->click();
            }));
        EXPECT_TRUE(description.contains(kMediumUndefined)) << description.toStdString();
    }

    // F2 on the row, the text typed; `finish` ends the edit (Return, or a click elsewhere).
    void startRename(int row, const QString& text)
    {
        // The focus a window that is not active gives is no keyboard focus.
        ASSERT_TRUE(makeActive(frame())) << "the main window did not become active";
        list().setFocus();
        ASSERT_TRUE(waitForFocus(list())) << "the node list did not get the keyboard focus";
        list().setCurrentIndex(list().model()->index(row, 0));
        QTest::keyClick(&list(), Qt::Key_F2);
        ASSERT_NO_FATAL_FAILURE(typeInEditor(text));
    }
    // A click on Run that must calculate nothing (a calculation of this project
    // would fail at the hot water node with its dialog).
    void clickRunThatStops()
    {
        bool calculated = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&calculated] {
            if (auto* error = qobject_cast<ui::CCalcModuleErrorDialog*>(QApplication::activeModalWidget())) {
                calculated = true;
                error->reject();
            }
        });
        watch.start(20);
        clickRun();
        EXPECT_FALSE(calculated) << "the Run calculated";
    }

    // A click on the selected name, then F2 at once, as an impatient user does:
    // the click's rename opens after the double-click time.
    void startSlowClickRename(int row, const QString& text)
    {
        clickRow(row);
        const QPoint name = list().visualRect(list().model()->index(row, 0)).center();
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, name);
        QTest::keyClick(&list(), Qt::Key_F2);
        // However busy the machine, the rename opens once the double-click time is over.
        ASSERT_TRUE(QTest::qWaitFor([this] { return openEditor() != nullptr; }, kDialogDeadlineMs))
            << "the slow click opened no rename";
        ASSERT_NO_FATAL_FAILURE(typeInEditor(text));
    }
    // The editor of the current row (a closed one may not be deleted yet).
    QLineEdit* openEditor() const
    {
        return qobject_cast<QLineEdit*>(list().indexWidget(list().currentIndex().siblingAtColumn(0)));
    }
    void typeInEditor(const QString& text)
    {
        QLineEdit* editor = openEditor();
        ASSERT_NE(editor, nullptr) << "no editor for the rename";
        // The rename may be ended by a click elsewhere, which takes the focus from the editor.
        ASSERT_TRUE(waitForFocus(*editor)) << "the rename's editor did not get the keyboard focus";
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }
    void pressInEditor(Qt::Key key)
    {
        QLineEdit* editor = openEditor();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, key);
        settle();
    }
    void pressReturnInEditor() { pressInEditor(Qt::Key_Return); }

    // A double click on the row's name: the first click, then the double click itself.
    void doubleClickRow(int row)
    {
        const QPoint centre = list().visualRect(list().model()->index(row, 0)).center();
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseDClick(list().viewport(), Qt::LeftButton, Qt::NoModifier, centre);
        settle();
    }

    int rowOf(const QString& name) const
    {
        for (int row = 0; row < list().rowCount(); ++row)
            if (list().rowName(row) == name)
                return row;
        ADD_FAILURE() << "no row " << name.toStdString();
        return 0;
    }

    // A point of the first curve of the chart as last drawn.
    std::optional<QPoint> curvePoint() const
    {
        const auto& points = chartPane().chart()->layout().points.points();
        if (points.empty())
            return std::nullopt;
        return std::next(points.begin(), static_cast<std::ptrdiff_t>(points.size() / 2))->point;
    }

    std::optional<QtWarnings> qtWarnings;
    QTemporaryDir home;
    EnglishCommandLine commandLine;
    std::optional<ui::CHalvoApp> application;
    QString samplePath;
    QString otherPath;
    QList<QUrl> helpPages;
};

TEST_F(LongSession, EveryCommandOnTheWayAndTheEndOfTheProgram)
{
    const WindowManagerStandIn windowManager;
    MessageBoxAnswers boxes;

    // The sample from the recent files, a node ticked off and on again, Save As, Export.
    ASSERT_NO_FATAL_FAILURE(openRecentFile(samplePath));
    ASSERT_EQ(nodeCount(), 7);
    tick(0);
    tick(0);
    tick(1);
    ASSERT_NO_FATAL_FAILURE(answerDialog<QFileDialog>([&] { command(ui::cmd::kFileSaveAs); }, choose(file("saved.halvoprj"))));
    EXPECT_TRUE(QFile::exists(file("saved.halvoprj")));
    EXPECT_EQ(document().title(), QStringLiteral("saved.halvoprj"));
    ASSERT_NO_FATAL_FAILURE(answerDialog<QFileDialog>([&] { command(ui::cmd::kExportData); }, choose(file("export.dat"))));
    EXPECT_TRUE(QFile::exists(file("export.dat")));

    // New, Import, Run.
    ASSERT_NO_FATAL_FAILURE(command(ui::cmd::kFileNew));
    EXPECT_EQ(nodeCount(), 0);
    ASSERT_NO_FATAL_FAILURE(answerDialog<QFileDialog>([&] { command(ui::cmd::kImportData); }, choose(file("export.dat"))));
    ASSERT_EQ(nodeCount(), 7);
    for (int row = 0; row < list().rowCount(); ++row)
        if (!list().isRowChecked(row))
            tick(row);
    clickRun();
    EXPECT_TRUE(document().data()->isExistResults());

    // Copy chart and table; the chart saved as an image four times, once over an earlier file.
    QGuiApplication::clipboard()->clear();
    ASSERT_NO_FATAL_FAILURE(command(ui::cmd::kCopyGraph));
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    ASSERT_NO_FATAL_FAILURE(command(ui::cmd::kCopyTable));
    EXPECT_FALSE(QGuiApplication::clipboard()->text().isEmpty());
    const struct {
        const char* name;
        const char* filter;
    } images[] = {{"chart.png", "PNG (*.png)"}, {"chart.bmp", "BMP (*.bmp)"}, {"chart.jpg", "JPEG (*.jpg *.jpeg)"},
                  {"chart.png", "PNG (*.png)"}};
    for (const auto& image : images) {
        if (QFile::exists(file(image.name)))
            boxes.expect(QStringLiteral("chart.png already exists."), QMessageBox::Yes);
        ASSERT_NO_FATAL_FAILURE(answerDialog<QFileDialog>([&] { command(ui::cmd::kSaveGraphToFile); },
                                  choose(file(image.name), QLatin1String(image.filter))));
        EXPECT_FALSE(QImage(file(image.name)).isNull()) << image.name;
    }
    EXPECT_TRUE(boxes.allShown());

    // Every node removed; another project opened without saving.
    list().selectAll();
    QTest::mouseClick(&paneButton("remove"), Qt::LeftButton);
    settle();
    EXPECT_EQ(nodeCount(), 0);
    EXPECT_EQ(list().rowCount(), 0);
    boxes.expect(kSaveQuestion, QMessageBox::No);
    ASSERT_NO_FATAL_FAILURE(answerDialog<QFileDialog>([&] { command(ui::cmd::kFileOpen); }, choose(otherPath)));
    EXPECT_TRUE(boxes.allShown());
    ASSERT_EQ(nodeCount(), 8);

    // Three renames in the list: a name too long, ended with Return, then a Run that fails
    // at the hot water node; a name the record cannot carry, ended by the click on Run,
    // which it stops; a good name, ended with Return, then a failing Run.
    boxes.expect(QStringLiteral("Very long string."));
    ASSERT_NO_FATAL_FAILURE(startRename(0, QStringLiteral("MUCHTOOLONGNAME")));
    ASSERT_NO_FATAL_FAILURE(pressReturnInEditor());
    EXPECT_TRUE(boxes.allShown());
    ASSERT_NO_FATAL_FAILURE(clickFailingRun());
    EXPECT_TRUE(boxes.allShown());

    boxes.expect(QStringLiteral("The node name \"A B\" cannot be written"));
    ASSERT_NO_FATAL_FAILURE(startRename(1, QStringLiteral("A B")));
    clickRunThatStops();
    EXPECT_TRUE(boxes.allShown());
    EXPECT_EQ(document().data()->node(1)->node_id, list().rowName(1));
    EXPECT_NE(list().rowName(1), QStringLiteral("A B"));

    ASSERT_NO_FATAL_FAILURE(startRename(2, QStringLiteral("REN3")));
    ASSERT_NO_FATAL_FAILURE(pressReturnInEditor());
    EXPECT_EQ(document().data()->node(2)->node_id, QStringLiteral("REN3"));
    ASSERT_NO_FATAL_FAILURE(clickFailingRun());
    EXPECT_EQ(list().viewport()->findChildren<QLineEdit*>().size(), 0) << "an editor is left open";

    // The saved project again from the recent files, calculated; the listings.
    boxes.expect(kSaveQuestion, QMessageBox::No);
    ASSERT_NO_FATAL_FAILURE(openRecentFile(file("saved.halvoprj")));
    EXPECT_TRUE(boxes.allShown());
    ASSERT_EQ(nodeCount(), 7);
    clickRun();
    ASSERT_NO_FATAL_FAILURE(answerDialog<ui::CViewResultListings>(
        [&] {
            const std::unique_ptr<QMenu> menu = pane().createContextMenu();
            for (QAction* action : menu->actions())
                if (action->data().toInt() == ui::CNodesList::kShowResultListingCommand)
                    action->trigger();
        },
        [](ui::CViewResultListings& dialog) {
            auto* tabs = dialog.findChild<QTabBar*>(QStringLiteral("tabs"));
            for (int i = 0; tabs && i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                settle(1);
            }
            dialog.findChild<QPushButton*>(QStringLiteral("close"))->click();
        }));

    // In Russian: a Run from the node dialog of a node that passes the check, then a node
    // that fails the library's check when the dialog is confirmed.
    ASSERT_NO_FATAL_FAILURE(command(ui::cmd::kRussianLanguage));
    EXPECT_EQ(application->language(), QStringLiteral("ru-RU"));
    const int limiterRow = rowOf(QStringLiteral("STLIM"));
    list().setCurrentIndex(list().model()->index(limiterRow, 0));
    ASSERT_NO_FATAL_FAILURE(answerDialog<ui::CNodeParametersDialog>(
        [&] { doubleClickRow(limiterRow); },
        [&](ui::CNodeParametersDialog& dialog) {
            dialog.findChild<QPushButton*>(QStringLiteral("run"))->click();
            settle();
            dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click();
        }));
    EXPECT_GT(document().data()->node(limiterRow)->thrust.thrust_force, 0.0);

    const int steamRow = rowOf(QStringLiteral("STLIM"));
    ASSERT_NO_FATAL_FAILURE(answerDialog<ui::CNodeParametersDialog>(
        [&] { doubleClickRow(steamRow); },
        [&](ui::CNodeParametersDialog& dialog) {
            // Steam at 250 °C and 7 MPa lies below the saturation temperature.
            auto* temperature = dialog.findChild<QLineEdit*>(QStringLiteral("temperature"));
            temperature->selectAll();
            QTest::keyClicks(temperature, QStringLiteral("250"));
            answerDialog<ui::CCalcModuleErrorDialog>(
                [&] { dialog.findChild<QPushButton*>(QStringLiteral("ok"))->click(); },
                [](ui::CCalcModuleErrorDialog& error) {
                    error.findChild<QPushButton*>(QStringLiteral("details"))->click();
                    error.findChild<QPushButton*>(QStringLiteral("ok"))->click();
                });
            EXPECT_TRUE(dialog.isVisible()) << "a node that fails its check keeps the dialog open";
            dialog.findChild<QPushButton*>(QStringLiteral("cancel"))->click();
        }));

    // The pointer over a curve, every chart and table tab, F1, About.
    ui::Controls::CGraphicCtrl* chart = chartPane().chart();
    const std::optional<QPoint> point = curvePoint();
    ASSERT_TRUE(point.has_value()) << "the chart shows no curve";
    sendMouse(chart, QEvent::MouseMove, *point);
    EXPECT_NE(chart->tooltipWindow(), nullptr);
    for (int i = 0; i < chartPane().tabs()->count(); ++i) {
        chartPane().tabs()->setCurrentIndex(i);
        settle(1);
        if (const std::optional<QPoint> p = curvePoint())
            sendMouse(chart, QEvent::MouseMove, *p);
    }
    for (int i = 0; i < tablesPane().tabs()->count(); ++i) {
        tablesPane().tabs()->setCurrentIndex(i);
        settle(1);
    }
    sendMouse(chart, QEvent::MouseMove, {1, 1});
    ASSERT_NO_FATAL_FAILURE(pressShortcut(Qt::Key_F1));
    EXPECT_EQ(helpPages.size(), 1);
    const auto closeAbout = [](ui::CAboutDlg& about) { about.findChild<QPushButton*>(QStringLiteral("ok"))->click(); };
    ASSERT_NO_FATAL_FAILURE(answerDialog<ui::CAboutDlg>([&] { command(ui::cmd::kAbout); }, closeAbout));

    // English again, About again, and the line settings opened from the chart.
    ASSERT_NO_FATAL_FAILURE(command(ui::cmd::kEnglishLanguage));
    EXPECT_EQ(application->language(), QStringLiteral("en-US"));
    ASSERT_NO_FATAL_FAILURE(answerDialog<ui::CAboutDlg>([&] { command(ui::cmd::kAbout); }, closeAbout));
    chartPane().tabs()->setCurrentIndex(0);
    settle();
    if (const std::optional<QPoint> p = curvePoint()) {
        ASSERT_NO_FATAL_FAILURE(answerDialog<ui::CLineStyleSettingDialog>(
            [&] {
                sendMouse(chart, QEvent::MouseButtonPress, *p, Qt::LeftButton);
                sendMouse(chart, QEvent::MouseButtonRelease, *p, Qt::LeftButton);
                sendMouse(chart, QEvent::MouseButtonDblClick, *p, Qt::LeftButton);
                sendMouse(chart, QEvent::MouseButtonRelease, *p, Qt::LeftButton);
                settle();
            },
            [](ui::CLineStyleSettingDialog& dialog) { dialog.reject(); }));
    }

    // The close question: Cancel keeps the window, No ends the program as main() does.
    ASSERT_TRUE(document().isModified());
    boxes.expect(kSaveQuestion, QMessageBox::Cancel);
    EXPECT_FALSE(frame().close());
    EXPECT_TRUE(frame().isVisible());
    EXPECT_TRUE(boxes.allShown());

    boxes.expect(kSaveQuestion, QMessageBox::No);
    EXPECT_EQ(closeThroughTheEventLoop(), 0);
    EXPECT_TRUE(boxes.allShown());
    EXPECT_FALSE(QFile(file("saved.halvoprj")).size() == 0);

    application->ExitInstance();
    application.reset();
}

// Every command on the project, from the menus, the shortcuts, the recent
// files, the window's close and the Run button, takes the name being edited
// in the node list first (F2, a name typed, no Return): Save writes it, the
// save question is asked for it. A name the program refuses stops the
// command with its warning; a rename a slow click left waiting never opens.
TEST_F(LongSession, ACommandTakesTheNameBeingEditedFirst)
{
    const WindowManagerStandIn windowManager;
    MessageBoxAnswers boxes;
    const QString typed = QStringLiteral("SV");
    const auto nameInFile = [](const QString& path) {
        core::CNodes saved;
        return saved.load(path) && saved.size() > 0 ? saved.node(0)->node_id : QStringLiteral("(unreadable)");
    };
    const auto fileMenuEntry = [this](unsigned id) { clickMenuEntry(clickMenuBar(0), frame().commandAction(id)); };
    struct Case {
        const char* name;
        std::function<void()> command;
        bool savesTheName;  // else the project keeps the name unsaved (modified), the file the old one
    };
    const QString savedAs = file("saved_as.halvoprj");
    QString previousPath;  // the project of the case before, among the recent files
    const Case cases[] = {
        {"Ctrl+S", [&] { pressShortcut(Qt::Key_S, Qt::ControlModifier); }, true},
        {"File > Save As",
         [&] { answerDialog<QFileDialog>([&] { fileMenuEntry(ui::cmd::kFileSaveAs); }, choose(savedAs)); }, true},
        {"File > Exit, Cancel",
         [&] {
             boxes.expect(kSaveQuestion, QMessageBox::Cancel);
             fileMenuEntry(ui::cmd::kExit);
             EXPECT_TRUE(frame().isVisible());
         },
         false},
        {"the window's close, Cancel",
         [&] {
             boxes.expect(kSaveQuestion, QMessageBox::Cancel);
             EXPECT_FALSE(frame().close());
         },
         false},
        {"a recent file, Cancel",
         [&] {
             boxes.expect(kSaveQuestion, QMessageBox::Cancel);
             QMenu* fileMenu = clickMenuBar(0);
             QAction* other = nullptr;
             for (QAction* recent : frame().recentFileActions())
                 if (recent->text().endsWith(QDir::toNativeSeparators(previousPath)))
                     other = recent;
             ASSERT_NE(other, nullptr);
             clickMenuEntry(fileMenu, other);
         },
         false},
        {"Ctrl+N, Cancel",
         [&] {
             boxes.expect(kSaveQuestion, QMessageBox::Cancel);
             ASSERT_NO_FATAL_FAILURE(pressShortcut(Qt::Key_N, Qt::ControlModifier));
         },
         false},
        {"Ctrl+O, Cancel",
         [&] {
             boxes.expect(kSaveQuestion, QMessageBox::Cancel);
             ASSERT_NO_FATAL_FAILURE(pressShortcut(Qt::Key_O, Qt::ControlModifier));
         },
         false},
        {"File > Import, cancelled",
         [&] {
             ASSERT_NO_FATAL_FAILURE(answerDialog<QFileDialog>([&] { fileMenuEntry(ui::cmd::kImportData); },
                                       [](QFileDialog& dialog) { dialog.reject(); }));
         },
         false},
        {"Run", [&] { clickRun(); }, false},
    };
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A saved copy of the sample, opened and unchanged.
        const QString path = file(QStringLiteral("case%1.halvoprj").arg(++round).toLatin1().constData());
        ASSERT_TRUE(QFile::copy(samplePath, path));
        document().setModifiedFlag(false);
        ASSERT_TRUE(document().open_HALVOPRJ_File(path));
        frame().updateCommandStates();
        const QString oldName = document().data()->node(0)->node_id;

        ASSERT_NO_FATAL_FAILURE(startRename(0, typed));
        ASSERT_NO_FATAL_FAILURE(c.command());
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(document().data()->node(0)->node_id, typed);
        EXPECT_EQ(list().rowName(0), typed);
        EXPECT_EQ(openEditor(), nullptr) << "the rename is still open";
        EXPECT_EQ(document().isModified(), !c.savesTheName);
        EXPECT_EQ(frame().isWindowModified(), !c.savesTheName) << "the title's asterisk";
        const QString written = c.name == std::string_view("File > Save As") ? savedAs : path;
        EXPECT_EQ(nameInFile(written), c.savesTheName ? typed : oldName);
        previousPath = path;
    }

    // A refused name stops the command with its warning: Ctrl+S writes nothing.
    {
        SCOPED_TRACE("a refused name, Ctrl+S");
        const QString path = file("refused.halvoprj");
        ASSERT_TRUE(QFile::copy(samplePath, path));
        document().setModifiedFlag(false);
        ASSERT_TRUE(document().open_HALVOPRJ_File(path));
        const QString oldName = document().data()->node(0)->node_id;
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        before.close();
        boxes.expect(QStringLiteral("The node name \"A B\" cannot be written"));
        ASSERT_NO_FATAL_FAILURE(startRename(0, QStringLiteral("A B")));
        ASSERT_NO_FATAL_FAILURE(pressShortcut(Qt::Key_S, Qt::ControlModifier));
        EXPECT_TRUE(boxes.allShown());
        EXPECT_EQ(document().data()->node(0)->node_id, oldName);
        EXPECT_FALSE(document().isModified());
        ASSERT_TRUE(before.open(QIODevice::ReadOnly));
        EXPECT_EQ(before.readAll(), bytes);
    }

    // A slow click on the selected name and at once Run: the run cancels the rename.
    {
        SCOPED_TRACE("a slow click, then Run");
        clickRow(1);
        QTest::mouseClick(list().viewport(), Qt::LeftButton, Qt::NoModifier,
                          list().visualRect(list().model()->index(1, 0)).center());
        clickRun();
        bool passed = false;
        QTimer::singleShot(QApplication::doubleClickInterval() + 200, &frame(), [&passed] { passed = true; });
        ASSERT_TRUE(QTest::qWaitFor([&passed] { return passed; }, kFocusDeadlineMs));
        EXPECT_EQ(openEditor(), nullptr) << "the slow click's rename opened after the run";
    }

    boxes.expect(kSaveQuestion, QMessageBox::No);
    EXPECT_EQ(closeThroughTheEventLoop(), 0);
    EXPECT_TRUE(boxes.allShown());
    application->ExitInstance();
    application.reset();
}

// The language switched again and again from the View menu with the mouse,
// with clicks on the rows, Runs, saves with Ctrl+S and Save As, projects
// opened from the recent files and renames in between; every switch must
// take effect and be stored, and the program must end without a warning.
TEST_F(LongSession, LanguageSwitchesFromTheMenuBetweenTheOtherCommands)
{
    const WindowManagerStandIn windowManager;
    MessageBoxAnswers boxes;
    const auto openFromRecentFiles = [&](const QString& path) {
        QMenu* fileMenu = clickMenuBar(0);
        ASSERT_NE(fileMenu, nullptr);
        QAction* entry = nullptr;
        for (QAction* recent : frame().recentFileActions())
            if (recent->text().endsWith(QDir::toNativeSeparators(path)))
                entry = recent;
        ASSERT_NE(entry, nullptr) << "no recent file entry for " << path.toStdString();
        clickMenuEntry(fileMenu, entry);
        EXPECT_EQ(document().projectPath(), path);
    };
    const auto switchTo = [&](unsigned command, const QString& tag) {
        ASSERT_NO_FATAL_FAILURE(chooseLanguageFromMenu(command));
        EXPECT_EQ(application->language(), tag);
        EXPECT_EQ(storedLanguage(), tag);
    };

    ASSERT_NO_FATAL_FAILURE(openFromRecentFiles(samplePath));
    ASSERT_EQ(nodeCount(), 7);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_NO_FATAL_FAILURE(switchTo(ui::cmd::kRussianLanguage, QStringLiteral("ru-RU")));
        clickRow(round);
        ASSERT_NO_FATAL_FAILURE(switchTo(ui::cmd::kEnglishLanguage, QStringLiteral("en-US")));
        clickRun();
        EXPECT_TRUE(document().data()->isExistResults());
        ASSERT_NO_FATAL_FAILURE(switchTo(ui::cmd::kRussianLanguage, QStringLiteral("ru-RU")));

        ASSERT_NO_FATAL_FAILURE(pressShortcut(Qt::Key_S, Qt::ControlModifier));
        EXPECT_FALSE(document().isModified()) << "Ctrl+S did not save";

        const QString name = QStringLiteral("REN%1").arg(round);
        ASSERT_NO_FATAL_FAILURE(startRename(round, name));
        ASSERT_NO_FATAL_FAILURE(pressReturnInEditor());
        EXPECT_EQ(document().data()->node(round)->node_id, name);
        const QString kept = document().data()->node(round + 1)->node_id;
        ASSERT_NO_FATAL_FAILURE(startRename(round + 1, QStringLiteral("DROPPED")));
        ASSERT_NO_FATAL_FAILURE(pressInEditor(Qt::Key_Escape));
        EXPECT_EQ(document().data()->node(round + 1)->node_id, kept);
        EXPECT_EQ(document().data()->node(round)->node_id, name);
        const QString slow = QStringLiteral("SLOW%1").arg(round);
        ASSERT_NO_FATAL_FAILURE(startSlowClickRename(round + 2, slow));
        ASSERT_NO_FATAL_FAILURE(pressReturnInEditor());
        EXPECT_EQ(document().data()->node(round + 2)->node_id, slow);
        ASSERT_NO_FATAL_FAILURE(switchTo(ui::cmd::kEnglishLanguage, QStringLiteral("en-US")));

        // A new name each time: the dialog would ask before it replaced a file.
        const QString saved = home.path() + QStringLiteral("/files/round%1.halvoprj").arg(round);
        ASSERT_NO_FATAL_FAILURE(answerDialog<QFileDialog>([&] { clickMenuEntry(clickMenuBar(0), frame().commandAction(ui::cmd::kFileSaveAs)); },
                                  choose(saved)));
        EXPECT_EQ(document().projectPath(), saved);
        EXPECT_FALSE(document().isModified());
        ASSERT_NO_FATAL_FAILURE(switchTo(ui::cmd::kRussianLanguage, QStringLiteral("ru-RU")));
        clickRun();
        boxes.expect(QStringLiteral("Имеются несохранённые изменения."), QMessageBox::No);
        ASSERT_NO_FATAL_FAILURE(openFromRecentFiles(samplePath));
        EXPECT_TRUE(boxes.allShown());
        ASSERT_NO_FATAL_FAILURE(switchTo(ui::cmd::kEnglishLanguage, QStringLiteral("en-US")));
        EXPECT_EQ(list().rowCount(), 7);
    }

    EXPECT_EQ(closeThroughTheEventLoop(), 0);
    EXPECT_TRUE(boxes.allShown());
    application->ExitInstance();
    application.reset();
}

}  // namespace
}  // namespace halvo::session_test
