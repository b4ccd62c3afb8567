// The result tables and the listing dialog after the run of the sample
// project, in both interface languages.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include "app/core/halvo_doc.h"
#include "app/ui/frame/main_frame.h"
#include "app/ui/tables/result_listings_dialog.h"
#include "app/ui/tables/table_ctrl.h"
#include "app/ui/tables/tables_form.h"
#include "tests/app/window/window_test_support.h"

namespace halvo::window_test {
namespace {

const QString kLanguages[] = {QStringLiteral("en-US"), QStringLiteral("ru-RU")};
const char* const kTableNames[] = {"input_data", "jet_thrust", "jet_impact"};
const char* const kListingNames[] = {"res", "lis", "plo"};

TEST(ResultViewsScene, EachTableTabAfterTheRun)
{
    auto* tables = qobject_cast<ui::CTablesForm*>(mainFrame().tablesPane());
    ASSERT_NE(tables, nullptr);
    for (const QString& tag : kLanguages) {
        useLanguage(tag);
        for (int tab = 0; tab < 3; ++tab) {
            tables->tabs()->setCurrentIndex(tab);
            EXPECT_GT(tables->table(tab)->model()->rowCount(), 0);
            saveScreenshot(mainFrame(), QStringLiteral("tables_%1_").arg(QLatin1String(kTableNames[tab])) + tag);
        }
    }
    tables->tabs()->setCurrentIndex(0);
    useLanguage(QStringLiteral("en-US"));
}

TEST(ResultViewsScene, TheListingDialogOnEachTab)
{
    core::CHalvoDoc& document = mainFrame().document();
    ASSERT_TRUE(document.OnUpdateShowResultListing());
    for (const QString& tag : kLanguages) {
        useLanguage(tag);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ui::CViewResultListings*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            auto* tabs = dialog->findChild<QTabBar*>(QStringLiteral("tabs"));
            for (int tab = 0; tab < 3; ++tab) {
                tabs->setCurrentIndex(tab);
                saveScreenshot(*dialog, QStringLiteral("listing_%1_").arg(QLatin1String(kListingNames[tab])) + tag);
            }
            dialog->accept();
        });
        document.OnShowResultListing();
        EXPECT_TRUE(shown) << qPrintable(tag);
    }
    useLanguage(QStringLiteral("en-US"));
}

}  // namespace
}  // namespace halvo::window_test
