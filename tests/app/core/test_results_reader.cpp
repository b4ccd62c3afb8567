/*
 * Tests for how CNodes::loadResults reads a run's .RES file, plus the .LIS and .PLO files that
 * share its base name. The .RES text is split into blocks given to the nodes in order, and each
 * block fills a node's thrust, impact and graphic curves. The three raw texts are kept with every
 * line ending in CR LF, and failures go to the notifier as messages. Each fixture test writes its
 * files into a fresh temporary directory, often built from test::ResBlock values by test::resFile.
 * Other tests check the line and section parsers directly.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "app/core/nodes.h"
#include "app/core/result_numbers.h"
#include "core_test_support.h"
#include "res_file_builder.h"

namespace halvo::core {
namespace {

// Each test gets its own temporary directory and its own notifier, so notifier.messages holds only
// what the current test's load reported.
class ResultsReader : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }

    // A list of `count` nodes that hold results of an earlier run.
    static CNodes nodesWithEarlierResults(int count) {
        CNodes nodes;
        for (int i = 0; i < count; ++i) {
            auto node = std::make_shared<CNode>();
            // The ids N1, N2, ... match the names test::ResBlock writes into each block.
            node->node_id = QStringLiteral("N%1").arg(i + 1);
            // The value 999 and the one-point shape curve mark stale results, so any field a load
            // leaves untouched shows up in the checks.
            node->thrust.thrust_force = 999.0;
            node->impact.jet_force_on_target = 999.0;
            node->graphicData(GT_JET_SHAPE).points = {{9.0, 9.0}};
            nodes.push_back(node);
        }
        return nodes;
    }

    void writeCase(const QByteArray& res) {
        ASSERT_TRUE(test::writeBytes(path("case.RES"), res));
        // loadResults is only given the .RES path and finds these two files by the same base name;
        // their text is compared verbatim later.
        ASSERT_TRUE(test::writeBytes(path("case.LIS"), "listing line\r\n"));
        ASSERT_TRUE(test::writeBytes(path("case.PLO"), "profile line\r\n"));
    }

    QTemporaryDir dir;
    test::RecordingNotifier notifier;
};

TEST_F(ResultsReader, PlaceholderGivesZeros) {
    CNodes nodes = nodesWithEarlierResults(2);
    writeCase(test::resFile({test::ResBlock{}, test::ResBlock{}}));
    ASSERT_TRUE(nodes.loadResults(path("case.RES")));
    // A zero block still writes full-size curves, with a different point count for each graphic
    // type index, so an empty curve here would mean a section was skipped.
    const std::size_t pointCounts[] = {5, 20, 12, 12, 12};
    for (int i = 0; i < 2; ++i) {
        const CNode& node = *nodes.node(i);
        EXPECT_EQ(node.thrust, JetThrustResult{});
        EXPECT_EQ(node.impact, JetImpactResult{});
        for (int k = 0; k < kGraphicTypeCount; ++k) {
            ASSERT_EQ(node.graphicData(k).points.size(), pointCounts[k]);
            for (const PointF& point : node.graphicData(k).points) EXPECT_EQ(point, PointF(0.0, 0.0));
        }
    }
    // resultResString keeps the whole file, header and blocks alike, so its CR LF count is the
    // file's line count.
    EXPECT_EQ(nodes.resultResString().count(QStringLiteral("\r\n")), 148) << "2 + 2 x 73 lines";
    EXPECT_EQ(nodes.resultLisString(), QStringLiteral("listing line\r\n"));
    EXPECT_EQ(nodes.resultPloString(), QStringLiteral("profile line\r\n"));
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ResultsReader, BlocksGoToNodesInOrder) {
    test::ResBlock first;
    first.name = "N1";
    first.type = "BC_UNL";
    // The eight thrust numbers fill the fields in order: area is the first, thrust force the third
    // and time to steady thrust the eighth.
    first.thrust = {1, 2, 3, 4, 5, 6, 7, 8};
    first.distance = 500;
    // The distance is written before these four impact numbers; boundary radius, force on target
    // and averaged wetness come from the first, second and fourth.
    first.impact = {11, 12, 13, 0.5};
    first.curves[0] = {{0.0, 100.0}, {0.001, 200.0}, {0.002, 300.0}, {0.003, 400.0}, {0.004, 500.0}};
    // The copy keeps first's curves, so only the changed point of curves[2] tells the two nodes
    // apart in the GT_JET_PRESSURE check.
    test::ResBlock second = first;
    second.name = "N2";
    second.thrust = {21, 22, 23, 24, 25, 26, 27, 28};
    second.impact = {31, 32, 33, 0.25};
    second.curves[2][0] = {-0.005, 1230.0};
    CNodes nodes = nodesWithEarlierResults(2);
    writeCase(test::resFile({first, second}));
    ASSERT_TRUE(nodes.loadResults(path("case.RES")));

    const CNode& n1 = *nodes.node(0);
    EXPECT_EQ(n1.thrust.jet_cross_section_area, 1.0);
    EXPECT_EQ(n1.thrust.time_to_steady_thrust, 8.0);
    EXPECT_EQ(n1.impact.jet_boundary_radius, 11.0) << "the target distance is skipped";
    EXPECT_EQ(n1.impact.jet_averaged_wetness_on_target, 0.5);
    EXPECT_EQ(n1.graphicData(GT_THRUST_TRANSIENT).points[4], PointF(0.004, 500.0));
    const CNode& n2 = *nodes.node(1);
    EXPECT_EQ(n2.thrust.thrust_force, 23.0);
    EXPECT_EQ(n2.impact.jet_force_on_target, 32.0);
    EXPECT_EQ(n2.graphicData(GT_JET_PRESSURE).points[0], PointF(-0.005, 1230.0));
}

TEST_F(ResultsReader, NodesWithoutABlockKeepNothingOfAnEarlierRun) {
    // One block for two nodes, then a file with no block at all.
    CNodes nodes = nodesWithEarlierResults(2);
    writeCase(test::resFile({test::ResBlock{}}));
    // The second node has no block, so it is reset to zeros with empty curves rather than
    // zero-filled curves.
    ASSERT_TRUE(nodes.loadResults(path("case.RES")));
    EXPECT_EQ(nodes.node(1)->thrust, JetThrustResult{});
    EXPECT_EQ(nodes.node(1)->impact, JetImpactResult{});
    EXPECT_TRUE(nodes.node(1)->graphicData(GT_JET_SHAPE).points.empty());

    // Assigning a new list gives fresh stale nodes for each of the three cases.
    nodes = nodesWithEarlierResults(2);
    const QByteArray headerOnly("\r\n Halvo Results\r\n");
    writeCase(headerOnly);
    ASSERT_TRUE(nodes.loadResults(path("case.RES")));
    EXPECT_EQ(nodes.node(0)->thrust.thrust_force, 0.0);
    EXPECT_EQ(nodes.resultResString(), QStringLiteral("\r\n Halvo Results\r\n"));

    nodes = nodesWithEarlierResults(1);
    // Even when the .RES file cannot be opened, the nodes are reset first, so the stale 999 is
    // gone.
    EXPECT_FALSE(nodes.loadResults(path("missing.RES")));
    EXPECT_EQ(nodes.node(0)->thrust.thrust_force, 0.0);
    ASSERT_FALSE(notifier.messages.empty());
    EXPECT_EQ(notifier.messages.back().text, QStringLiteral("Open result file failed."));
    EXPECT_EQ(notifier.messages.back().caption, QStringLiteral("Error"));
}

TEST_F(ResultsReader, OddCurveStopsTheReadingWithAMessage) {
    QByteArray res = test::resFile({test::ResBlock{}, test::ResBlock{}});
    // The first PlotShape point line of node 1 loses its second number.
    const qsizetype shape = res.indexOf(" PlotShape\r\n") + 12;
    res.replace(shape, 24, "   0.100E+01");
    CNodes nodes = nodesWithEarlierResults(2);
    writeCase(res);
    // A bad curve does not make the load fail; it only shows a message and stops.
    ASSERT_TRUE(nodes.loadResults(path("case.RES")));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Count div 2 not ZERO"));
    EXPECT_EQ(notifier.messages[0].caption, QStringLiteral("Test"));
    EXPECT_TRUE(nodes.node(0)->graphicData(GT_JET_SHAPE).points.empty());
    // Node 0's transient curve is read before its shape section, so it keeps its five points.
    EXPECT_EQ(nodes.node(0)->graphicData(GT_THRUST_TRANSIENT).points.size(), 5u) << "read before the fault";
    EXPECT_TRUE(nodes.node(1)->graphicData(GT_THRUST_TRANSIENT).points.empty()) << "later nodes are not read";
}

TEST(ResultLines, ThrustAndImpactWithOrWithoutNameAndType) {
    const char* thrustLines[] = {
        "          N1      BC_UNL   0.100E+01   0.200E+01   0.300E+01   0.400E+01   0.500E+01   0.600E+01   "
        "0.700E+01   0.800E+01",
        "                           0.100E+01   0.200E+01   0.300E+01   0.400E+01   0.500E+01   0.600E+01   "
        "0.700E+01   0.800E+01",
        "1 2 3 4 5 6 7 8",
    };
    for (const char* line : thrustLines) {
        JetThrustResult result;
        // The name and type words are optional: both forms and a bare list give the same eight
        // fields.
        ASSERT_TRUE(result.loadRes(QString::fromLatin1(line).trimmed()));
        const JetThrustResult expected{1, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_EQ(result, expected) << line;
    }
    JetThrustResult partial;
    partial.time_to_steady_thrust = 42.0;
    // Words fill fields from the first onward, so "3" lands in thrust_force, the third field.
    ASSERT_TRUE(partial.loadRes(u"1 2 3"));
    EXPECT_EQ(partial.thrust_force, 3.0);
    EXPECT_EQ(partial.time_to_steady_thrust, 42.0) << "fields without a word keep their values";
    // An empty line sets nothing and reports failure.
    EXPECT_FALSE(partial.loadRes(u""));

    const char* impactLines[] = {"N1 BC_UNL 500 1 2 3 4", "500 1 2 3 4"};
    for (const char* line : impactLines) {
        JetImpactResult result;
        // After the optional name and type, the first number is the target distance, which is
        // skipped; the next four fill the result.
        ASSERT_TRUE(result.loadRes(QString::fromLatin1(line)));
        const JetImpactResult expected{1, 2, 3, 4};
        EXPECT_EQ(result, expected) << line;
    }
}

TEST(ResultLines, SectionNamesAndNumbers) {
    EXPECT_EQ(stateFromString(u"TableThrust"), 1);
    EXPECT_EQ(stateFromString(u"PlotWetn"), 7);
    // Section names match case-sensitively, and an unknown name gives 0.
    EXPECT_EQ(stateFromString(u"plotwetn"), 0);
    EXPECT_EQ(stateFromString(u"Rupture#"), 0);

    // A word that is not a number reads as 0, and "7x" reads its leading 7.
    EXPECT_EQ(readNumbers(u"  1.5  -2e3 abc 7x  "), (std::vector<double>{1.5, -2000.0, 0.0, 7.0}));
    // A sign after the mantissa starts an exponent without an E, as in 0.123+100 giving 0.123e100.
    EXPECT_EQ(readNumbers(u"0.123+100 -0.500-120 0.5E+01"), (std::vector<double>{0.123e100, -0.5e-120, 5.0}));
    EXPECT_TRUE(readNumbers(u"   ").empty());
}

TEST(ResultBlock, SectionHeadersAreComparedExactlyAfterTrimming) {
    CNode node;
    const QString block = QStringLiteral(
        "Rupture#\r\n1\r\n   TableThrust   \r\n1 2 3 4 5 6 7 8\r\nPlotTran\r\n1  2\r\n3    4\r\n"
        "plotshape\r\n6\r\n");
    // Rupture# is no known section, so its "1" line is ignored.
    ASSERT_TRUE(node.readResultsFromString(block));
    EXPECT_EQ(node.thrust.thrust_force, 3.0);
    // "plotshape" is no header: its line and the next are points of PlotTran.
    EXPECT_EQ(node.graphicData(GT_THRUST_TRANSIENT).points,
              (std::vector<PointF>{{1.0, 2.0}, {3.0, 4.0}, {0.0, 6.0}}));
    EXPECT_TRUE(node.graphicData(GT_JET_SHAPE).points.empty());
}

TEST_F(ResultsReader, ResTextKeepsTheLinesAsRead) {
    CNodes nodes;
    writeCase(QByteArray("\r\n Halvo Results  \r\n\ttab line\r\n"));
    ASSERT_TRUE(nodes.loadResults(path("case.RES")));
    // Trailing spaces and tabs stay in the kept text.
    EXPECT_EQ(nodes.resultResString(), QStringLiteral("\r\n Halvo Results  \r\n\ttab line\r\n"));
    // A file with no blocks, loaded into an empty list, still counts as results.
    EXPECT_TRUE(nodes.isExistResults());
}

// Every line of the three texts ends in CR LF, however the file ended it; a
// CR that is not the first half of a line end stays.
TEST_F(ResultsReader, TextsEndEveryLineWithCrLf) {
    // For example, "one\r\r\ntwo\r\r" becomes "one\r\r\ntwo\r\r\n": the final lone CR is taken as
    // a line end, and the CR before it stays. An empty file stays empty with no line end added.
    const struct {
        const char* file;
        const char* text;
    } cases[] = {
        {"", ""},
        {"one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"one\ntwo\n", "one\r\ntwo\r\n"},
        {"one\r\ntwo", "one\r\ntwo\r\n"},
        {"one\r\ntwo\r", "one\r\ntwo\r\n"},
        {"one\r\r\ntwo\r\r", "one\r\r\ntwo\r\r\n"},
        {"a\rb\n\n\r\n", "a\rb\r\n\r\n\r\n"},
        {"\n", "\r\n"},
    };
    for (const auto& c : cases) {
        CNodes nodes;
        // The same bytes go to all three files, so each text must be turned into the same string.
        for (const char* name : {"case.RES", "case.LIS", "case.PLO"})
            ASSERT_TRUE(test::writeBytes(path(name), c.file));
        ASSERT_TRUE(nodes.loadResults(path("case.RES")));
        const QString expected = QString::fromLatin1(c.text);
        EXPECT_EQ(nodes.resultResString(), expected) << c.file;
        EXPECT_EQ(nodes.resultLisString(), expected) << c.file;
        EXPECT_EQ(nodes.resultPloString(), expected) << c.file;
    }
    // Empty files and odd line ends produce no message.
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(ResultsReader, TextsAreUtf8OrElseLatin1) {
    CNodes nodes;
    ASSERT_TRUE(test::writeBytes(path("case.RES"), "\xd0\x96\r\n"));
    // This byte is not valid UTF-8 before a CR, so the text falls back to Latin-1, while the .RES
    // bytes above decode as UTF-8.
    ASSERT_TRUE(test::writeBytes(path("case.LIS"), "\xc6\r\n"));
    ASSERT_TRUE(test::writeBytes(path("case.PLO"), ""));
    ASSERT_TRUE(nodes.loadResults(path("case.RES")));
    EXPECT_EQ(nodes.resultResString(), QStringLiteral("\u0416\r\n"));
    EXPECT_EQ(nodes.resultLisString(), QStringLiteral("\u00c6\r\n"));
}

TEST_F(ResultsReader, BlocksOfAFileWithBareLineFeedsAreRead) {
    CNodes nodes = nodesWithEarlierResults(1);
    QByteArray res = test::resFile({test::ResBlock{}});
    res.replace("\r\n", "\n");
    writeCase(res);
    ASSERT_TRUE(nodes.loadResults(path("case.RES")));
    EXPECT_EQ(nodes.node(0)->thrust, JetThrustResult{});
    // Block splitting also works with bare LF line ends: the shape curve gets all 20 points.
    EXPECT_EQ(nodes.node(0)->graphicData(GT_JET_SHAPE).points.size(), 20u);
    // The count is 2 header lines plus the 73 lines of one block, all rewritten with CR LF.
    EXPECT_EQ(nodes.resultResString().count(QStringLiteral("\r\n")), 75);
}

TEST_F(ResultsReader, MissingListingShowsAMessageAndKeepsTheOthers) {
    CNodes nodes;
    ASSERT_TRUE(test::writeBytes(path("case.RES"), "\r\n Halvo Results\r\n"));
    ASSERT_TRUE(test::writeBytes(path("case.PLO"), "profile\r\n"));
    // Only a missing .RES file makes loadResults return false; a missing listing still gives true,
    // shows a message and leaves its text empty, and the .PLO file is still read.
    ASSERT_TRUE(nodes.loadResults(path("case.RES")));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Open result file failed."));
    EXPECT_TRUE(nodes.resultLisString().isEmpty());
    EXPECT_EQ(nodes.resultPloString(), QStringLiteral("profile\r\n"));
}

}  // namespace
}  // namespace halvo::core
