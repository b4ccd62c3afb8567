// The tables pane on the offscreen platform: the rows of a real run of the
// sample nodes, the column titles in both languages, copying, header clicks,
// the language switch and the layout of the pane.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QMimeData>
#include <QShortcut>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "app/core/halvo_doc.h"
#include "app/ui/tables/table_ctrl.h"
#include "app/ui/tables/tables_form.h"
#include "sample_run_support.h"

namespace halvo::ui {
namespace {

using Controls::CTableCtrl;
using core::InterfaceLanguage;

// Indices of the three tables as form->table() and the tab widget take them;
// ColumnTitlesInBothLanguages also uses them to index columnCounts, so the order 0, 1, 2 has to
// match the form's tabs.
constexpr int kInputData = 0;
constexpr int kJetThrust = 1;
constexpr int kJetImpact = 2;

// A cleared clipboard can have no mime data, so the null case gives an empty string instead of
// dereferencing null.
QString clipboardText() {
    const QMimeData* content = QApplication::clipboard()->mimeData();
    return content ? content->text() : QString();
}

// Reads the display text of every model column of one row through cellText, so a comparison covers
// the whole row, including the uid column.
QStringList rowTexts(const CTableCtrl& table, int row) {
    QStringList cells;
    for (int column = 0; column < table.model()->columnCount(); ++column) cells.append(table.cellText(row, column));
    return cells;
}

// The titles come from the model's horizontal headerData in its display role, the same text the
// header view paints.
QStringList headerTexts(const CTableCtrl& table) {
    QStringList titles;
    for (int column = 0; column < table.model()->columnCount(); ++column)
        titles.append(table.model()->headerData(column, Qt::Horizontal).toString());
    return titles;
}

// Column 0 shows the uid as a plain decimal number. Expected rows are built from the node instead
// of a fixed number because uids are not part of the test data.
QString uidText(const core::CNode& node) { return QString::number(node.uid); }

// Each test calls show() once, or SetUp calls it, before touching the form. The helpers
// dereference the form and the document data without checks.
class TablesFormTest : public ::testing::Test {
protected:
    // The document gets its data before the form is built, and the tables hold rows right after
    // this call without a refresh. processEvents lets the shown form lay itself out, so column
    // widths and header section positions exist for the tests that read them.
    void show(std::shared_ptr<core::CNodes> nodes) {
        document.setData(std::move(nodes));
        form = std::make_unique<CTablesForm>(nullptr, &document);
        form->resize(900, 300);
        form->show();
        QCoreApplication::processEvents();
    }
    // Valid only after show() and for the indices 0 to 2.
    CTableCtrl& table(int index) const { return *form->table(index); }
    core::CNodes& nodes() const { return *document.data(); }

    // The document is declared before the form, so the form is destroyed first.
    // TheDocumentRefreshesTheRegisteredPane relies on the form leaving the document when it goes.
    core::CHalvoDoc document;
    std::unique_ptr<CTablesForm> form;
};

class SampleRunTablesTest : public TablesFormTest {
protected:
    // The sample is changed before calculateProject so the results match the edited inputs. Node
    // 3's wall is read back as "12.50" at row 3, column 3. Unchecking node 6 leaves six rows in
    // each table. An ASSERT failing in SetUp ends the test before its body runs.
    void SetUp() override {
        std::shared_ptr<core::CNodes> run = test::sampleNodes();
        ASSERT_TRUE(run);
        // COLDW: a wall of 12.5 mm; NOTRG stays out of the tables.
        run->node(3)->wall_thickness = 12.5;
        run->node(6)->setCheck(false);
        ASSERT_TRUE(core::calculateProject(*run));
        show(run);
    }
};

// Row i can be compared with node(i) for the first six nodes because the unchecked node is node 6,
// after all of them. The uid is checked twice: once as the shown text and once as the unsigned
// value kept under Qt::UserRole.
TEST_F(SampleRunTablesTest, OneRowPerCheckedNodeInListOrderKeyedByUid) {
    for (int kind : {kInputData, kJetThrust, kJetImpact}) {
        const CTableCtrl& shown = table(kind);
        ASSERT_EQ(shown.model()->rowCount(), 6) << "table " << kind;
        for (int row = 0; row < 6; ++row) {
            const core::CNode& node = *nodes().node(row);
            EXPECT_EQ(shown.cellText(row, 0), uidText(node));
            EXPECT_EQ(shown.model()->index(row, 0).data(Qt::UserRole).toUInt(), node.uid);
            EXPECT_EQ(shown.cellText(row, 1), node.node_id);
        }
    }
}

// Real values are shown with two decimals, counts such as the number of bends as plain integers,
// and enumerations by their names.
TEST_F(SampleRunTablesTest, CellsShowTheNodesValuesInTheirFormats) {
    const core::CNode& satst = *nodes().node(0);
    EXPECT_EQ(rowTexts(table(kInputData), 0),
              (QStringList{uidText(satst), "SATST", "325.00", "16.00", "5000.00", "1", "ST", "7.00", "285.00",
                           "BC_UNLIM", "67425.65", "NO", "0.00", "0.00", "0", "1500.00"}));
    // Node 3 is the node whose wall SetUp set to 12.5 mm.
    EXPECT_EQ(table(kInputData).cellText(3, 3), QStringLiteral("12.50"));
    // Column 14 of the input table is the jet bleed, shown by name.
    EXPECT_EQ(table(kInputData).cellText(1, 14), QStringLiteral("SS"));
    EXPECT_EQ(rowTexts(table(kJetThrust), 0),
              (QStringList{uidText(satst), "SATST", "BC_UNLIM", "67400.00", "1.06", "509000.00", "6.12", "3.38",
                           "536.00", "536.00", "0.02"}));
    // Column 3 of the impact table is the node's input distance.
    EXPECT_EQ(rowTexts(table(kJetImpact), 0),
              (QStringList{uidText(satst), "SATST", "BC_UNLIM", "1500.00", "682.00", "504000.00", "160.00", "0.00"}));
    // Row 4, column 7 is the averaged wetness on the target, rounded to two decimals.
    EXPECT_EQ(table(kJetImpact).cellText(4, 7), QStringLiteral("0.66"));
}

// Repeated rows measure their texts once; the widths stay those of every
// cell measured on its own.
TEST_F(TablesFormTest, ColumnsFitTheirWidestCellWithRepeatedValues) {
    // The sample is calculated before it is copied, so every copy carries results and the numeric
    // columns are filled.
    std::shared_ptr<core::CNodes> sample = test::sampleNodes();
    ASSERT_TRUE(sample);
    ASSERT_TRUE(core::calculateProject(*sample));
    // Five copies of every node give 5 × size rows. Each copy is its own CNode, so renaming node 7
    // changes that row only.
    auto repeated = std::make_shared<core::CNodes>();
    for (int copy = 0; copy < 5; ++copy)
        for (int i = 0; i < sample->size(); ++i) repeated->push_back(std::make_shared<core::CNode>(*sample->node(i)));
    // The long name makes column 1 wider than any of the repeated values, so the width has to come
    // from one row that is unlike the others.
    repeated->node(7)->node_id = QStringLiteral("A much longer node name than the others");
    show(repeated);
    for (int kind : {kInputData, kJetThrust, kJetImpact}) {
        CTableCtrl& shown = table(kind);
        ASSERT_EQ(shown.model()->rowCount(), 5 * sample->size()) << "table " << kind;
        for (int column = 0; column < shown.model()->columnCount(); ++column) {
            // The width the form chose is compared with the width Qt's own per-cell measurement
            // gives for the same column. A difference in any column of any table fails with its
            // table and column named.
            const int fitted = shown.columnWidth(column);
            shown.resizeColumnToContents(column);
            EXPECT_EQ(fitted, shown.columnWidth(column)) << "table " << kind << " column " << column;
        }
    }
}

// A default-constructed QLocale is a copy of the current default, so it keeps the locale to
// restore. Under the Russian locale Qt would write 509000 as "509 000,00". Both texts are read
// before the default is restored, and restoring comes before the checks so the following tests see
// the previous locale.
TEST_F(SampleRunTablesTest, NumbersAreShownInTheCConventionsWhateverTheLocale) {
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    form->refresh();
    const QString wall = table(kInputData).cellText(3, 3);
    const QString force = table(kJetThrust).cellText(0, 5);
    QLocale::setDefault(previous);
    EXPECT_EQ(wall, QStringLiteral("12.50"));
    EXPECT_EQ(force, QStringLiteral("509000.00"));
}

// Clicks on columns 3, 0 and 1 in turn. After each click the rows must stay in node order, and the
// header must show an ascending indicator on column 1.
TEST_F(SampleRunTablesTest, AHeaderClickLeavesTheRowsInNodeOrderUnderAnAscendingGlyph) {
    CTableCtrl& shown = table(kInputData);
    QHeaderView* header = shown.horizontalHeader();
    for (int column : {3, 0, 1}) {
        // The middle of the section in viewport coordinates; sectionViewportPosition already
        // accounts for any horizontal scrolling of the header.
        const QPoint inSection(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                               header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, inSection);
        ASSERT_EQ(shown.model()->rowCount(), 6) << "after a click on column " << column;
        for (int row = 0; row < 6; ++row) EXPECT_EQ(shown.cellText(row, 1), nodes().node(row)->node_id);
        EXPECT_TRUE(header->isSortIndicatorShown());
        EXPECT_EQ(header->sortIndicatorSection(), 1);
        EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    }
}

// Row 2 of the thrust table is read in English first, so the same row can be compared after the
// switch: the cells must not change with the language.
TEST_F(SampleRunTablesTest, ALanguageSwitchReTextsTabsAndTitlesAndKeepsTheRows) {
    const QStringList rowBefore = rowTexts(table(kJetThrust), 2);
    {
        // The guard lasts to the end of the block. The afterUpdateLanguage call after the block
        // must then give the English texts back.
        test::LanguageGuard russian(InterfaceLanguage::Russian);
        form->afterUpdateLanguage();
        // Tab texts carry five spaces on each side in both languages.
        EXPECT_EQ(form->tabs()->tabText(0), QStringLiteral("     Исходные данные     "));
        EXPECT_EQ(form->tabs()->tabText(1), QStringLiteral("     Реактивная сила струи     "));
        EXPECT_EQ(form->tabs()->tabText(2), QStringLiteral("     Воздействие струи на преграду     "));
        EXPECT_EQ(headerTexts(table(kJetThrust)).at(5), QStringLiteral("Реактивная сила струи, Н"));
        EXPECT_EQ(headerTexts(table(kJetThrust)).at(0), QStringLiteral("№"));
        EXPECT_EQ(table(kJetThrust).model()->rowCount(), 6);
        EXPECT_EQ(rowTexts(table(kJetThrust), 2), rowBefore);
    }
    form->afterUpdateLanguage();
    EXPECT_EQ(form->tabs()->tabText(0), QStringLiteral("     Input Data     "));
    EXPECT_EQ(headerTexts(table(kJetThrust)).at(5), QStringLiteral("Thrust Force, N"));
}

// One expected column title: table is one of kInputData, kJetThrust or kJetImpact. The titles are
// UTF-8 literals, which is why the test reads them with fromUtf8.
struct TitleCase {
    int table;
    int column;
    const char* english;
    const char* russian;
};

// Every column title of the three tables, in both languages.
constexpr TitleCase kTitles[] = {
    {kInputData, 0, "№", "№"},
    {kInputData, 1, "Node ID", "Идентификатор узла"},
    {kInputData, 2, "External Diameter, mm", "Наружный диаметр, мм"},
    {kInputData, 3, "Wall Thickness, mm", "Толщина стенки, мм"},
    {kInputData, 4, "Length, mm", "Длина, мм"},
    {kInputData, 5, "Number of Bends", "Количество гибов"},
    {kInputData, 6, "Phase", "Фазовое состояние"},
    {kInputData, 7, "Gauge Pressure, MPa", "Избыточное давление, МПа"},
    {kInputData, 8, "Temperature, °C", "Температура, °C"},
    {kInputData, 9, "Rupture Type", "Тип разрыва"},
    {kInputData, 10, "Rupture Area, mm²", "Площадь разрыва, мм²"},
    {kInputData, 11, "Flow Limiter", "Ограничитель расхода"},
    {kInputData, 12, "Outflow Area, mm²", "Площадь истечения, мм²"},
    {kInputData, 13, "Pipe Ends Gap, mm", "Расхождение концов труб, мм"},
    {kInputData, 14, "Jet Bleed", "Истечение струи"},
    {kInputData, 15, "Distance to Target, mm", "Расстояние до преграды, мм"},
    {kJetThrust, 0, "№", "№"},
    {kJetThrust, 1, "Node ID", "Идентификатор узла"},
    {kJetThrust, 2, "Rupture Type", "Тип разрыва"},
    {kJetThrust, 3, "Jet Cross-section Area, mm²", "Площадь сечения струи, мм²"},
    {kJetThrust, 4, "Thrust Coefficient", "Коэффициент реактивной силы струи"},
    {kJetThrust, 5, "Thrust Force, N", "Реактивная сила струи, Н"},
    {kJetThrust, 6, "Jet Total Pressure, MPa", "Полное давление в сечении разрыва, МПа"},
    {kJetThrust, 7, "Jet Static Pressure, MPa", "Статическое давление в сечении разрыва, МПа"},
    {kJetThrust, 8, "Jet Velocity, m/s", "Скорость истечения из разрыва, м/с"},
    {kJetThrust, 9, "Jet Mass Flow Rate, kg/s", "Массовый расход среды из разрыва, кг/с"},
    {kJetThrust, 10, "Time to Steady Thrust, s", "Время выхода на стационарное истечение, сек"},
    {kJetImpact, 0, "№", "№"},
    {kJetImpact, 1, "Node ID", "Идентификатор узла"},
    {kJetImpact, 2, "Rupture Type", "Тип разрыва"},
    {kJetImpact, 3, "Distance to Target, mm", "Расстояние до преграды, мм"},
    {kJetImpact, 4, "Jet Boundary Radius, mm", "Радиус границы струи, мм"},
    {kJetImpact, 5, "Jet Force on Target, N", "Сила воздействия струи на преграду, Н"},
    {kJetImpact, 6, "Jet Averaged Temperature on Target, °C", "Средняя температура струи на преграде, °C"},
    {kJetImpact, 7, "Jet Averaged Wetness on Target", "Средняя влажность струи на преграде"},
};

// show(nullptr) leaves the form without data, yet every table must still have its full set of
// columns.
TEST_F(TablesFormTest, ColumnTitlesInBothLanguages) {
    show(nullptr);
    // Indexed by the table constants, so the entries follow the order 0, 1, 2.
    const int columnCounts[] = {16, 11, 8};
    for (int kind : {kInputData, kJetThrust, kJetImpact})
        EXPECT_EQ(table(kind).model()->columnCount(), columnCounts[kind]) << "table " << kind;
    // QList::value gives an empty string for a column that does not exist, so a missing column
    // fails the comparison instead of reading out of range.
    for (const TitleCase& c : kTitles)
        EXPECT_EQ(headerTexts(table(c.table)).value(c.column), QString::fromUtf8(c.english))
            << "table " << c.table << " column " << c.column;
    // The Russian language stays in force until the end of the test, where the guard goes.
    test::LanguageGuard russian(InterfaceLanguage::Russian);
    form->afterUpdateLanguage();
    for (const TitleCase& c : kTitles)
        EXPECT_EQ(headerTexts(table(c.table)).value(c.column), QString::fromUtf8(c.russian))
            << "table " << c.table << " column " << c.column;
}

// The pane's tabs sit along its bottom edge, and the form carries a true "halvoDialogEx" property.
TEST_F(TablesFormTest, TabsSitAtTheBottomWithPaddedTextsAndMarkThePane) {
    show(nullptr);
    EXPECT_EQ(form->tabs()->tabPosition(), QTabWidget::South);
    EXPECT_EQ(form->tabs()->tabText(0), QStringLiteral("     Input Data     "));
    EXPECT_EQ(form->tabs()->tabText(1), QStringLiteral("     Jet Thrust     "));
    EXPECT_EQ(form->tabs()->tabText(2), QStringLiteral("     Jet Impact     "));
    EXPECT_TRUE(form->property("halvoDialogEx").toBool());
}

// Unchecking every node and refreshing empties the rows but keeps the columns; more than 7 holds
// for all three tables, the smallest having 8.
TEST_F(TablesFormTest, WithoutCheckedNodesOrDataTheTablesAreEmptyButKeepTheirColumns) {
    show(test::sampleNodes());
    for (int i = 0; i < nodes().size(); ++i) nodes().node(i)->setCheck(false);
    form->refresh();
    for (int kind : {kInputData, kJetThrust, kJetImpact}) {
        EXPECT_EQ(table(kind).model()->rowCount(), 0);
        EXPECT_GT(table(kind).model()->columnCount(), 7);
    }
    // With no data at all, refresh still runs and leaves the table empty.
    document.setData(nullptr);
    form->refresh();
    EXPECT_EQ(table(kInputData).model()->rowCount(), 0);
}

// The sample is not calculated here, so every result column shows 0.00. Column 3 of the impact
// table still shows STLIM's input distance of 2000.
TEST_F(TablesFormTest, ANodeWithoutResultsShowsZerosAndItsInputDistance) {
    show(test::sampleNodes());
    EXPECT_EQ(rowTexts(table(kJetImpact), 1),
              (QStringList{uidText(*nodes().node(1)), "STLIM", "BC_LIM", "2000.00", "0.00", "0.00", "0.00", "0.00"}));
    // mid(3) skips the uid, the node ID and the rupture type, leaving the thrust table's 8 result
    // columns.
    EXPECT_EQ(rowTexts(table(kJetThrust), 1).mid(3), QStringList(8, QStringLiteral("0.00")));
}

// All sample nodes are checked here, which gives 7 rows.
TEST_F(TablesFormTest, TheDocumentRefreshesTheRegisteredPane) {
    show(test::sampleNodes());
    ASSERT_EQ(table(kJetThrust).model()->rowCount(), 7);
    nodes().node(0)->setCheck(false);
    // The form is not refreshed directly: changeItemState makes the document refresh the pane,
    // after which node 1 (STLIM) is the first row.
    document.changeItemState(0);
    EXPECT_EQ(table(kJetThrust).model()->rowCount(), 6);
    EXPECT_EQ(table(kJetThrust).cellText(0, 1), QStringLiteral("STLIM"));
    EXPECT_EQ(document.findView<core::ITablesView>(), form.get());
    // Once the form is destroyed the document no longer finds it as its tables view.
    form.reset();
    EXPECT_EQ(document.findView<core::ITablesView>(), nullptr);
}

// Two nodes with known values, for the exact copied text.
class CopyTablesTest : public TablesFormTest {
protected:
    // Two checked nodes with all other values left at their defaults. Only the impact results are
    // set, in the order radius, force, temperature, wetness, which fill columns 4 to 7. For
    // example, 0.000145 rounds to "0.00" in rowA1 and 160.4 shows as "160.40".
    void SetUp() override {
        auto list = std::make_shared<core::CNodes>();
        for (const char* name : {"A1", "B2"}) {
            auto node = std::make_shared<core::CNode>();
            node->node_id = QString::fromLatin1(name);
            node->rupture_type = core::EnRuptureType::BC_UNLIM;
            node->setCheck(true);
            list->push_back(node);
        }
        list->node(0)->distance_to_target = 1500.0;
        list->node(0)->impact = {682.0, 504000.0, 160.4, 0.000145};
        list->node(1)->rupture_type = core::EnRuptureType::CR;
        list->node(1)->distance_to_target = 500.0;
        list->node(1)->impact = {13.6, 11700.0, 17.8, 1.0};
        show(list);
        // The impact tab is made current so copyActiveTable copies that table.
        form->tabs()->setCurrentIndex(kJetImpact);
        a1 = uidText(*nodes().node(0));
        b2 = uidText(*nodes().node(1));
    }
    // Copied text is tab-separated, and each line, the last one included, ends with \r\n.
    QString header() const {
        return QStringLiteral("№\tNode ID\tRupture Type\tDistance to Target, mm\tJet Boundary Radius, mm\t"
                              "Jet Force on Target, N\tJet Averaged Temperature on Target, °C\t"
                              "Jet Averaged Wetness on Target\r\n");
    }
    QString rowA1() const { return a1 + QStringLiteral("\tA1\tBC_UNLIM\t1500.00\t682.00\t504000.00\t160.40\t0.00\r\n"); }
    QString rowB2() const { return b2 + QStringLiteral("\tB2\tCR\t500.00\t13.60\t11700.00\t17.80\t1.00\r\n"); }

    QString a1;
    QString b2;
};

// Clearing the clipboard first means a text left over from another test cannot pass the check.
// copyActiveTable copies every row whatever is selected, and the selection of row 1 must survive
// the copy.
TEST_F(CopyTablesTest, CopyTableCopiesTheWholeActiveTableAndKeepsTheSelection) {
    QApplication::clipboard()->clear();
    table(kJetImpact).selectRow(1);
    form->copyActiveTable();
    EXPECT_EQ(clipboardText(), header() + rowA1() + rowB2());
    EXPECT_EQ(table(kJetImpact).selectedRows(), QList<int>{1});
}

TEST_F(CopyTablesTest, CtrlCCopiesTheHeaderAndTheSelectedRows) {
    // A Ctrl+C shortcut elsewhere in the window does not take the key from the table.
    int shortcutActivations = 0;
    // An application-wide Ctrl+C shortcut on the form. Its count has to stay 0, which shows the
    // table handles the key itself.
    QShortcut otherCopy(QKeySequence::Copy, form.get(), [&] { ++shortcutActivations; }, Qt::ApplicationShortcut);
    QApplication::clipboard()->clear();
    // With only row 1 selected, Ctrl+C copies the header and B2's row. After selectAll it copies
    // both rows.
    table(kJetImpact).selectRow(1);
    QTest::keyClick(&table(kJetImpact), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), header() + rowB2());

    table(kJetImpact).selectAll();
    QTest::keyClick(&table(kJetImpact), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboardText(), header() + rowA1() + rowB2());
    EXPECT_EQ(shortcutActivations, 0);
}

// The input table is copied with all 16 columns, which is 15 tabs per line. Default values show as
// "0.00" in real columns and "0" in the integer and enumeration columns.
TEST_F(CopyTablesTest, CopyingTheInputTableGivesEveryColumn) {
    form->tabs()->setCurrentIndex(kInputData);
    form->copyActiveTable();
    // The trailing \r\n makes split give an empty fourth part.
    const QStringList lines = clipboardText().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);  // header, two rows and the empty rest after the last line end
    EXPECT_EQ(lines[0].count(u'\t'), 15);
    EXPECT_EQ(lines[1], a1 + QStringLiteral("\tA1\t0.00\t0.00\t0.00\t0\t0\t0.00\t0.00\tBC_UNLIM\t0.00\t0\t0.00\t0.00\t0\t1500.00"));
    EXPECT_TRUE(lines[3].isEmpty());
}

// Layout follows the pane only above 200 × 150 pixels in one direction at least.
TEST_F(TablesFormTest, TheTabsFollowThePaneAbove200By150) {
    show(nullptr);
    struct Step {
        QSize viewport;
        QSize tabs;
    };
    const Step steps[] = {
        {{600, 400}, {600, 397}},
        {{180, 140}, {600, 397}},  // too small in both directions: left as it was
        {{200, 150}, {600, 397}},
        {{400, 100}, {400, 147}},  // wide enough: at least 150 high
        {{150, 300}, {200, 297}},
    };
    // With the scroll bars off, the viewport is the whole form, so resizing the form sets the
    // viewport size the steps expect.
    form->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const Step& step : steps) {
        form->resize(step.viewport);
        QCoreApplication::processEvents();
        // Checks that the resize took effect before the tab size is judged.
        ASSERT_EQ(form->viewport()->size(), step.viewport);
        EXPECT_EQ(form->tabs()->size(), step.tabs) << step.viewport.width() << " x " << step.viewport.height();
    }
}

}  // namespace
}  // namespace halvo::ui
