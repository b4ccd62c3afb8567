// The main menu in both languages: titles, entries in order with their ids
// and texts, shortcuts that work with the menus closed, and the icons.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/ui/frame/halvo_app.h"
#include "app/ui/frame/main_frame.h"
#include "tests/app/ui/frame/frame_test_support.h"

namespace halvo::frame_test {
namespace {

// The expected texts include the tab and the shortcut text, exactly as the action shows them.
struct Entry {
    unsigned id;  // 0: a separator; 1: the language submenu
    const char* english;
    const char* russian;
};

// One top-level menu: its title in both languages and its entries in the order shown.
struct Menu {
    const char* english;
    const char* russian;
    std::vector<Entry> entries;
};

// The expected menu bar, in bar order. The strings are UTF-8 and are read with QString::fromUtf8.
const std::vector<Menu> kMenus{
    {"&File",
     "&Файл",
     {{57600, "&New\tCtrl+N", "Созд&ать\tCtrl+N"},
      {57601, "&Open...\tCtrl+O", "&Открыть...\tCtrl+O"},
      {57603, "&Save\tCtrl+S", "Со&хранить\tCtrl+S"},
      {57604, "Save &As...", "Сохранить &как..."},
      {32777, "Export &graphic as image...", "Со&хранить график как изображение..."},
      {0, "", ""},
      {32771, "&Import...", "Импорт..."},
      {32772, "E&xport...", "Экспорт..."},
      {0, "", ""},
      {57607, "&Print...\tCtrl+P", "&Печать...\tCtrl+P"},
      {57609, "P&rint preview", "Пред&варительный просмотр"},
      {57606, "Prin&ter settings...", "Нас&тройка печати..."},
      {0, "", ""},
      {57616, "Recent Files", "Последний файл"},
      {0, "", ""},
      {57665, "Exit\tAlt+F4", "В&ыход\tAlt+F4"}}},
    {"&Edit", "&Правка", {{32773, "&Copy graphics", "&Копировать график"}, {32774, "Copy &table", "Копировать таблицу"}}},
    {"&View",
     "&Вид",
     {{1, "&Language", "Язык интерфейса"}, {0, "", ""}, {59393, "&Status Bar", "&Строка состояния"}}},
    {"&Help", "По&мощь", {{32793, "&View Help\tF1", "&Справка\tF1"}, {0, "", ""}, {57664, "&About Halvo...", "&О проекте Halvo..."}}},
};

void expectMenus(bool russian)
{
    const QList<QAction*> bar = mainFrame().menuBar()->actions();
    // The sizes are checked before any index is used, so a missing or extra menu fails here. An
    // ASSERT inside this helper returns from the helper only.
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(kMenus.size()));
    for (std::size_t m = 0; m < kMenus.size(); ++m) {
        const Menu& expected = kMenus[m];
        EXPECT_EQ(bar[m]->text(), QString::fromUtf8(russian ? expected.russian : expected.english));
        const QList<QAction*> entries = bar[m]->menu()->actions();
        ASSERT_EQ(entries.size(), static_cast<qsizetype>(expected.entries.size())) << expected.english;
        for (std::size_t e = 0; e < expected.entries.size(); ++e) {
            const Entry& want = expected.entries[e];
            const QAction* got = entries[e];
            SCOPED_TRACE(want.english);
            // For separators only the separator flag is checked; their text and data are not
            // compared.
            if (want.id == 0) {
                EXPECT_TRUE(got->isSeparator());
                continue;
            }
            EXPECT_EQ(got->text(), QString::fromUtf8(russian ? want.russian : want.english));
            // The language submenu carries no id of its own. It must hold exactly two entries,
            // each named in its own language in either interface language, with 32775 for Russian
            // and 32776 for English, and it must have an icon.
            if (want.id == 1) {
                ASSERT_NE(got->menu(), nullptr);
                const QList<QAction*> languages = got->menu()->actions();
                ASSERT_EQ(languages.size(), 2);
                EXPECT_EQ(languages[0]->text(), QStringLiteral("Русский"));
                EXPECT_EQ(languages[0]->data().toUInt(), 32775u);
                EXPECT_EQ(languages[1]->text(), QStringLiteral("English"));
                EXPECT_EQ(languages[1]->data().toUInt(), 32776u);
                EXPECT_FALSE(got->icon().isNull());
            } else {
                // Every other entry carries its command id as action data.
                EXPECT_EQ(got->data().toUInt(), want.id);
            }
        }
    }
}

TEST(MainMenu, EntriesIdsAndTextsInBothLanguages)
{
    // English, then Russian, then English again, so the last check shows that switching back
    // restores every text.
    expectMenus(false);
    mainFrame().commandAction(32775)->trigger();
    expectMenus(true);
    mainFrame().commandAction(32776)->trigger();
    expectMenus(false);
}

TEST(MainMenu, IconsOnTheSevenEntriesOnly)
{
    // A null icon gives a null 0×0 pixmap. An 18×18 result therefore shows that each listed entry
    // has a picture at that size.
    for (unsigned id : {57664u, 57601u, 57665u, 32774u, 32777u, 32773u}) {
        const QAction* action = mainFrame().commandAction(id);
        ASSERT_NE(action, nullptr) << id;
        EXPECT_EQ(action->icon().pixmap(18, 18).size(), QSize(18, 18)) << id;
    }
    // These entries must have no icon at all.
    for (unsigned id : {57600u, 57603u, 57604u, 32771u, 32772u, 57607u, 57609u, 57606u, 59393u, 32793u})
        EXPECT_TRUE(mainFrame().commandAction(id)->icon().isNull()) << id;
}

TEST(MainMenu, ShortcutsAreThoseOfTheAcceleratorTable)
{
    // Only these five shortcuts are compared. The Alt+F4 text on Exit is not checked as a shortcut
    // here.
    const std::vector<std::pair<unsigned, QKeySequence>> shortcuts{
        {57600, QKeySequence(Qt::CTRL | Qt::Key_N)}, {57601, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {57603, QKeySequence(Qt::CTRL | Qt::Key_S)}, {57607, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {32793, QKeySequence(Qt::Key_F1)}};
    for (const auto& [id, keys] : shortcuts) {
        EXPECT_EQ(mainFrame().commandAction(id)->shortcut(), keys) << id;
        // Shortcuts fire with the menus closed: the action belongs to the window itself.
        EXPECT_TRUE(mainFrame().actions().contains(mainFrame().commandAction(id))) << id;
    }
}

}  // namespace
}  // namespace halvo::frame_test
