// The help pages describe the node list's context menu as the program shows
// it: for one selected node and for several, the entries in the menu's order
// and with its texts, in both languages.

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <memory>

#include "app/core/halvo_doc.h"
#include "app/core/node.h"
#include "app/core/nodes.h"
#include "app/ui/nodes/list_ctrl_ex.h"
#include "app/ui/nodes/nodes_list.h"
#include "ui_test_support.h"

namespace halvo::ui {
namespace {

QString helpPage(const char* language)
{
    QFile file(QStringLiteral(HALVO_SOURCE_DIR "/help/%1/nodes.html").arg(QLatin1String(language)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The bold entries inside the element with this id.
QStringList entriesOf(const QString& page, const QString& id)
{
    const QRegularExpression element(QStringLiteral("<span id=\"%1\">(.*?)</span>").arg(id),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch found = element.match(page);
    QStringList entries;
    if (!found.hasMatch())
        return entries;
    const QRegularExpression bold(QStringLiteral("<b>(.*?)</b>"), QRegularExpression::DotMatchesEverythingOption);
    for (auto it = bold.globalMatch(found.captured(1)); it.hasNext();)
        entries << it.next().captured(1).simplified();
    return entries;
}

QStringList commandsOf(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

TEST(HelpPages, NodeListContextMenuAsTheProgramShowsIt)
{
    core::CHalvoDoc document;
    auto list = std::make_shared<core::CNodes>();
    for (int i = 0; i < 3; ++i)
        list->push_back(std::make_shared<core::CNode>());
    document.setData(list);
    CNodesList pane(nullptr, &document);
    auto* rows = pane.findChild<Controls::CListCtrlEx*>(QStringLiteral("nodes"));
    ASSERT_NE(rows, nullptr);
    const auto select = [rows](std::initializer_list<int> selected) {
        rows->selectionModel()->clear();
        for (int row : selected)
            rows->selectionModel()->select(rows->model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        rows->selectionModel()->setCurrentIndex(rows->model()->index(*selected.begin(), 0),
                                                QItemSelectionModel::NoUpdate);
    };

    for (const bool russian : {false, true}) {
        const char* language = russian ? "ru-RU" : "en-US";
        SCOPED_TRACE(language);
        test::InterfaceLanguageGuard guard(russian ? core::InterfaceLanguage::Russian : core::InterfaceLanguage::English);
        const QString page = helpPage(language);
        ASSERT_FALSE(page.isEmpty());
        select({1});
        EXPECT_EQ(entriesOf(page, QStringLiteral("menu-one-node")), commandsOf(*pane.createContextMenu()));
        select({0, 2});
        EXPECT_EQ(entriesOf(page, QStringLiteral("menu-several-nodes")), commandsOf(*pane.createContextMenu()));
    }
}

}  // namespace
}  // namespace halvo::ui
