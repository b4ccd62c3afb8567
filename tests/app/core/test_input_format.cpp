#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <numbers>

#include "app/core/input_format.h"
#include "app/core/nodes.h"
#include "core_test_support.h"

namespace halvo::core {
namespace {

std::string repeated(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

std::shared_ptr<CNode> sampleNodeP1() {
    auto node = std::make_shared<CNode>();
    node->node_id = QStringLiteral("P1");
    node->ambient_pressure = 0.1013;
    node->external_diameter = 630.0;
    node->wall_thickness = 25.0;
    node->length = 10000.0;
    node->number_of_bends = 2;
    node->phase = EnPhases::Steam;
    node->gauge_pressure = 10.0;
    node->temperature = 300.0;
    node->rupture_type = EnRuptureType::BC_UNLIM;
    node->area = 12345.0;  // not written: the default area is in use
    node->use_default = true;
    node->flow_limiter = YesNoType::No;
    return node;
}

class InputFormat : public ::testing::Test {
protected:
    QString path(const char* name) const { return QDir(dir.path()).filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
    test::RecordingNotifier notifier;
};

TEST_F(InputFormat, SampleRecordByteForByte) {
    EXPECT_EQ(sampleNodeP1()->toString(),
              QStringLiteral("       P1     0.1013        630       25      10000     2    ST         10      300 "
                             "BC_UNLIM          0      NO          0          0       0          0"));
}

TEST_F(InputFormat, ExportWritesCountLineAndRecordsWithCrLf) {
    CNodes empty;
    ASSERT_TRUE(empty.exportToTextFile(path("empty.dat")));
    EXPECT_EQ(test::readBytes(path("empty.dat")), QByteArray("0\r\n"));

    CNodes nodes;
    nodes.push_back(sampleNodeP1());
    auto second = sampleNodeP1();
    second->node_id = QString::fromLatin1("\xC9T\xC9");  // Latin-1 letters are one byte each
    second->use_default = false;
    second->area = 0.000123456789;
    nodes.push_back(second);
    ASSERT_TRUE(nodes.exportToTextFile(path("two.dat")));
    const QByteArray expected = QByteArray("2\r\n") + sampleNodeP1()->toString().toLatin1() + "\r\n" +
                                second->toString().toLatin1() + "\r\n";
    EXPECT_EQ(test::readBytes(path("two.dat")), expected);
    EXPECT_TRUE(expected.contains("      \xC9T\xC9     0.1013"));
    EXPECT_TRUE(expected.contains(" 0.000123457 ")) << "six significant digits in %g form";
    EXPECT_TRUE(notifier.messages.empty());
}

TEST_F(InputFormat, ExportRefusesNamesTheRecordCannotCarry) {
    const QString refused[] = {
        QString(),
        QStringLiteral("A B"),
        QStringLiteral("A\tB"),
        QStringLiteral("A,B"),
        QStringLiteral("A/B"),
        QStringLiteral("A'B"),
        QStringLiteral("A\"B"),
        QStringLiteral("FIFTEEN-LETTERS"),
        QString::fromUtf8("УЗЕЛ1"),
        QStringLiteral("3*X"),
        QStringLiteral("A\nB"),
    };
    const QByteArray previous("previous contents\r\n");
    for (const QString& name : refused) {
        ASSERT_TRUE(test::writeBytes(path("old.dat"), previous));
        CNodes nodes;
        nodes.push_back(sampleNodeP1());
        auto bad = sampleNodeP1();
        bad->node_id = name;
        nodes.push_back(bad);
        notifier.messages.clear();

        EXPECT_FALSE(nodes.exportToTextFile(path("new.dat"))) << name.toStdString();
        EXPECT_FALSE(QFile::exists(path("new.dat"))) << "no partial file for " << name.toStdString();
        EXPECT_FALSE(nodes.exportToTextFile(path("old.dat")));
        EXPECT_EQ(test::readBytes(path("old.dat")), previous) << "an earlier file stays as it was";
        ASSERT_EQ(notifier.messages.size(), 2u);
        EXPECT_TRUE(notifier.messages[0].text.contains(QLatin1Char('"') + name + QLatin1Char('"')))
            << notifier.messages[0].text.toStdString();
        // The limit named is the file's own: the importer reads names of up to 14 characters.
        EXPECT_TRUE(notifier.messages[0].text.contains(QLatin1String("must have 1 to 14 characters")))
            << notifier.messages[0].text.toStdString();
        EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Error);
    }
    EXPECT_TRUE(isWritableNodeName(QStringLiteral("A*3")));
    EXPECT_TRUE(isWritableNodeName(QStringLiteral("PUMP-1.2")));
    EXPECT_TRUE(isWritableNodeName(QStringLiteral("NINECHARS")));
    EXPECT_TRUE(isWritableNodeName(QStringLiteral("FOURTEEN-CHARS")));
    EXPECT_TRUE(hasRecordNameCharacters(QStringLiteral("FIFTEEN-LETTERS")));
    EXPECT_FALSE(hasRecordNameCharacters(QStringLiteral("A B")));
}

TEST_F(InputFormat, ExportFailsWhenTheFileCannotBeCreated) {
    ASSERT_TRUE(test::writeBytes(path("plain"), "x"));
    CNodes nodes;
    nodes.push_back(sampleNodeP1());
    EXPECT_FALSE(nodes.exportToTextFile(path("plain") + QStringLiteral("/case.dat")));
}

TEST_F(InputFormat, ExportedFileReadsBackInTheCurrentLayout) {
    CNodes written;
    written.push_back(sampleNodeP1());
    auto limited = sampleNodeP1();
    limited->node_id = QStringLiteral("L2");
    limited->rupture_type = EnRuptureType::BC_LIM;
    limited->flow_limiter = YesNoType::Yes;
    limited->outflow_area = 1500.0;
    limited->pipe_ends_gap = 12.5;
    limited->jet_bleed = JetBleedType::SS;
    limited->distance_to_target = 800.0;
    limited->use_default = false;
    limited->area = 4000.0;
    limited->phase = EnPhases::Water;
    limited->setCheck(true);
    written.push_back(limited);
    ASSERT_TRUE(written.exportToTextFile(path("case.dat")));
    EXPECT_FALSE(isOldFormat(path("case.dat")));

    CNodes read;
    read.setEnvironmentTemperature(35.0);
    ASSERT_TRUE(read.importFromTextFile(path("case.dat")));
    EXPECT_EQ(read.environmentTemperature(), 20.0);
    ASSERT_EQ(read.size(), 2);
    const CNode& p1 = *read.node(0);
    EXPECT_EQ(p1.node_id, QStringLiteral("P1"));
    EXPECT_TRUE(p1.use_default);
    EXPECT_DOUBLE_EQ(p1.area, std::numbers::pi / 4.0 * 580.0 * 580.0);
    EXPECT_EQ(p1.flow_limiter, YesNoType::No);
    EXPECT_EQ(p1.jet_bleed, JetBleedType::Undefined);
    const CNode& l2 = *read.node(1);
    EXPECT_FALSE(l2.isChecked());
    EXPECT_EQ(l2.phase, EnPhases::Water);
    EXPECT_EQ(l2.rupture_type, EnRuptureType::BC_LIM);
    EXPECT_EQ(l2.flow_limiter, YesNoType::Yes);
    EXPECT_EQ(l2.jet_bleed, JetBleedType::SS);
    EXPECT_FALSE(l2.use_default);
    EXPECT_EQ(l2.area, 4000.0);
    EXPECT_EQ(l2.outflow_area, 1500.0);
    EXPECT_EQ(l2.pipe_ends_gap, 12.5);
    EXPECT_EQ(l2.distance_to_target, 800.0);
    EXPECT_EQ(l2.ambient_pressure, 0.1013);
}

// How an import of a file ends: failed, or its announced records taken in
// with nothing but blank lines after them, with more after them, or with
// more blank lines after them than an import looks at.
enum class Import { Fails, Whole, MoreFollows, TailUnread };

// Imports the file at `path` into a list of one node and checks the outcome;
// a failed import leaves the list as it was.
void expectImport(const QString& path, Import expected, int nodesImported, const char* name) {
    CNodes nodes;
    auto existing = std::make_shared<CNode>();
    nodes.push_back(existing);
    RecordsTail tail = RecordsTail::Blank;
    EXPECT_EQ(nodes.importFromTextFile(path, &tail), expected != Import::Fails) << name;
    if (expected != Import::Fails) {
        const RecordsTail expectedTail = expected == Import::MoreFollows ? RecordsTail::NotBlank
                                         : expected == Import::TailUnread ? RecordsTail::Unread
                                                                          : RecordsTail::Blank;
        EXPECT_EQ(tail, expectedTail) << name;
    }
    EXPECT_EQ(nodes.size(), 1 + (expected == Import::Fails ? 0 : nodesImported)) << name;
    EXPECT_EQ(nodes.node(0), existing) << name;
}

struct ImportCase {
    const char* name;
    std::string content;
    Import outcome;
    int nodesImported;
    double environmentTemperature;  // 7 before the import
};

// The records the count announces are taken in, all or none; what follows
// them is not read as records, and is reported when it holds more than blank
// lines, so that an import that deletes its file can keep it.
TEST_F(InputFormat, ImportCases) {
    const std::string r1 = "N1 0.1013 630 25 10000 2 ST 10 300 BC_UNLIM 0 NO 0 0 0 0\r\n";
    const std::string r2 = "N2 0.1013 630 25 10000 2 WT 10 200 CR 0 NO 0 0 0 0\r\n";
    const std::string r3 = "N3 0.1013 630 25 10000 2 WT 10 200 BL 500 NO 0 0 0 0\r\n";
    const std::string older = std::string("35.5\r\n2\r\n") + "N1 630 25 10000 2 ST 10 300 BC_UNLIM 0 NO 0 0 0 0\r\n" +
                              "N2 630 25 10000 2 WT 10 200 CR 0 NO 0 0 0 0\r\n";
    const ImportCase cases[] = {
        {"count 3, two records", "3\r\n" + r1 + r2, Import::Fails, 0, 20.0},
        {"count 2, three records", "2\r\n" + r1 + r2 + r3, Import::MoreFollows, 2, 20.0},
        {"count 2, two records", "2\r\n" + r1 + r2, Import::Whole, 2, 20.0},
        {"older layout", older, Import::Whole, 2, 35.5},
        {"empty file", "", Import::Fails, 0, 7.0},
        {"text item over 14 characters", "1\r\nN1234567890ABCD 0.1013 630 25 10000 2 ST 10 300 BC_UNLIM 0 NO 0 0 0 0\r\n",
         Import::Fails, 0, 20.0},
        {"0x145 as the diameter", "1\r\nN1 0.1013 0x145 16 5000 5 ST 10 300 BC_UNLIM 0 NO 0 0 0 0\r\n", Import::Fails, 0,
         20.0},
        {"5e1 as the bends", "1\r\nN1 0.1013 325 16 5000 5e1 ST 10 300 BC_UNLIM 0 NO 0 0 0 0\r\n", Import::Fails, 0,
         20.0},
        {"a record of 15 items", "1\r\nN1 325 16 5000 5 ST 10 300 BC_UNLIM 0 NO 0 0 0 0\r\n", Import::Whole, 1, 20.0},
        {"count 0", "0\r\n", Import::Whole, 0, 20.0},
        {"count 0, one blank line", "0\r\n\r\n", Import::Whole, 0, 20.0},
        {"count 0, two blank lines", "0\r\n\r\n\r\n", Import::Whole, 0, 20.0},
        {"count 0, blank lines of blanks and tabs", "0\r\n \t\r\n\t\r\n\r\n", Import::Whole, 0, 20.0},
        {"count 0, two records", "0\r\n" + r1 + r2, Import::MoreFollows, 0, 20.0},
        {"count -1, a record", "-1\r\n" + r1, Import::Fails, 0, 20.0},
        {"older layout, count 0, a record", "35.5\r\n0\r\n" + r1, Import::MoreFollows, 0, 35.5},
        {"older layout, count 0, blank lines", "35.5\r\n0\r\n\r\n\r\n", Import::Whole, 0, 35.5},
        {"a blank line among the records", "2\r\n" + r1 + "\r\n" + r2, Import::Fails, 0, 20.0},
        {"blank lines after the records", "2\r\n" + r1 + r2 + "\r\n \t\r\n\n", Import::Whole, 2, 20.0},
        {"1,001 blank lines after the records", "2\r\n" + r1 + r2 + repeated("\r\n", 1001), Import::Whole, 2, 20.0},
        {"count 0, 1,001 blank lines, a record", "0\r\n" + repeated("\r\n", 1001) + r1, Import::MoreFollows, 0,
         20.0},
        {"a record after a blank line of 5,000 blanks", "1\r\n" + r1 + std::string(5000, ' ') + "\r\n" + r2,
         Import::MoreFollows, 1, 20.0},
        {"a record after a blank line past the count", "1\r\n" + r1 + "\r\n" + r2, Import::MoreFollows, 1, 20.0},
        {"text after the records", "1\r\n" + r1 + "end\r\n", Import::MoreFollows, 1, 20.0},
        {"nan as the pressure", "1\r\nN1 0.1013 630 25 10000 2 ST nan 300 BC_UNLIM 0 NO 0 0 0 0\r\n", Import::Fails, 0,
         20.0},
        {"inf as the temperature", "1\r\nN1 0.1013 630 25 10000 2 ST 10 inf BC_UNLIM 0 NO 0 0 0 0\r\n", Import::Fails,
         0, 20.0},
    };
    for (const ImportCase& c : cases) {
        ASSERT_TRUE(test::writeBytes(path("in.dat"), QByteArray::fromStdString(c.content)));
        expectImport(path("in.dat"), c.outcome, c.nodesImported, c.name);
        CNodes nodes;
        nodes.setEnvironmentTemperature(7.0);
        EXPECT_EQ(nodes.importFromTextFile(path("in.dat")), c.outcome != Import::Fails) << c.name;
        EXPECT_EQ(nodes.environmentTemperature(), c.environmentTemperature) << c.name;
    }
    CNodes nodes;
    EXPECT_FALSE(nodes.importFromTextFile(path("missing.dat")));
}

// Files no import can hold end at once with an error: the importer reads a
// line of at most 4,096 bytes and a count line that starts with a number of
// at most 100,000 records. After the records it looks at no more than one
// line that is not blank, or 16 MiB of blank lines: more cannot be told.
TEST_F(InputFormat, ImportReadsNoMoreThanTheFormatHolds) {
    const std::string record = "N1 0.1013 630 25 10000 2 ST 10 300 BC_UNLIM 0 NO 0 0 0 0";
    const QByteArray withRecord = QByteArray::fromStdString("1\r\n" + record + "\r\n");
    const qsizetype big = 200 * 1024 * 1024;
    struct Case {
        const char* name;
        QByteArray content;
        Import outcome;
    };
    const std::string longestLine = record + std::string(4096 - 2 - record.size(), ' ') + "\r\n";
    const Case cases[] = {
        {"200 MB of blank lines", QByteArray(big, '\n'), Import::Fails},
        {"a single line of 200 MB", QByteArray(big, 'x'), Import::Fails},
        {"a count line without a number", QByteArray(("\r\n" + record + "\r\n").c_str()), Import::Fails},
        {"a count above 100,000", QByteArray(("100001\r\n" + record + "\r\n").c_str()), Import::Fails},
        {"a record line of 4,096 bytes", QByteArray(("1\r\n" + longestLine).c_str()), Import::Whole},
        {"a record line of 4,097 bytes", QByteArray(("1\r\n " + longestLine).c_str()), Import::Fails},
        {"200 MB after the announced record", withRecord + QByteArray(big, 'x'), Import::MoreFollows},
        {"16 MiB of blank lines after the record", withRecord + QByteArray(kMaxTailBytes, ' '), Import::Whole},
        {"16 MiB and a byte of blank lines after the record", withRecord + QByteArray(kMaxTailBytes + 1, '\n'),
         Import::TailUnread},
        {"200 MB of blank lines after the record", withRecord + QByteArray(big, '\n'), Import::TailUnread},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(test::writeBytes(path("in.dat"), c.content)) << c.name;
        expectImport(path("in.dat"), c.outcome, 1, c.name);
    }
    QFile::remove(path("in.dat"));

    // A device never ends: it is refused before it is opened, also through a link.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("zero.dat")));
    for (const QString& device : {QStringLiteral("/dev/zero"), path("zero.dat")}) {
        CNodes nodes;
        EXPECT_FALSE(nodes.importFromTextFile(device)) << device.toStdString();
        EXPECT_FALSE(isOldFormat(device));
    }
}

// The bound on the count, on both sides and with every announced record
// present, so that only the count decides: 100,000 records import, 100,001
// are refused, in both layouts.
TEST_F(InputFormat, ACountOfAHundredThousandRecordsIsTheLargestImported) {
    const QByteArray record = "N1 0.1013 630 25 10000 2 ST 10 300 BC_UNLIM 0 NO 0 0 0 0\r\n";
    for (const bool older : {false, true}) {
        for (const long count : {kMaxImportRecords, kMaxImportRecords + 1}) {
            SCOPED_TRACE(std::to_string(count) + (older ? " records, older layout" : " records"));
            QByteArray content = (older ? "35.5\r\n" : "") + QByteArray::number(count) + "\r\n";
            content += record.repeated(count);
            ASSERT_TRUE(test::writeBytes(path("many.dat"), content));
            ASSERT_EQ(isOldFormat(path("many.dat")), older);
            CNodes nodes;
            const bool accepted = count <= 100000;
            EXPECT_EQ(nodes.importFromTextFile(path("many.dat")), accepted);
            EXPECT_EQ(nodes.size(), accepted ? 100000 : 0);
        }
    }
    QFile::remove(path("many.dat"));
}

TEST_F(InputFormat, OlderRecordsGetTheDefaultAmbientPressure) {
    ASSERT_TRUE(test::writeBytes(path("old.dat"), "20\n1\nN1 630 25 10000 2 ST 10 300 BC_UNLIM 0 NO 0 0 0 0\n"));
    EXPECT_TRUE(isOldFormat(path("old.dat")));
    CNodes nodes;
    ASSERT_TRUE(nodes.importFromTextFile(path("old.dat")));
    ASSERT_EQ(nodes.size(), 1);
    EXPECT_EQ(nodes.node(0)->ambient_pressure, 0.1013);
    EXPECT_EQ(nodes.node(0)->external_diameter, 630.0);
    EXPECT_EQ(nodes.node(0)->temperature, 300.0);
}

// Items are split at any white space, so a vertical tab or a form feed
// between items reads like a blank and shifts nothing.
TEST(RecordReading, AnyWhitespaceSeparatesItems) {
    const QString blanks = QStringLiteral("N1 0.1013 630 25 10000 2 ST 10 300 BC_LIM 100 YES 50 12 BS 700");
    CNode expected;
    ASSERT_TRUE(expected.readFromString(blanks));
    for (const char* separator : {"\v", "\f", " \v\t", "\xA0"}) {
        QString line = blanks;
        line.replace(QStringLiteral(" 630 "), QLatin1String(separator) + QStringLiteral("630") + QLatin1String(separator));
        CNode node;
        ASSERT_TRUE(node.readFromString(line)) << separator;
        EXPECT_EQ(node.ambient_pressure, expected.ambient_pressure) << separator;
        EXPECT_EQ(node.external_diameter, 630.0) << separator;
        EXPECT_EQ(node.wall_thickness, 25.0) << separator;
        EXPECT_EQ(node.distance_to_target, 700.0) << separator;
        EXPECT_EQ(node.jet_bleed, JetBleedType::BS) << separator;
        EXPECT_EQ(node.toString(), expected.toString()) << separator;
    }
}

// The number of items tells the layout, and every item of it must be what
// it stands for: an item is a number only when the whole word is a decimal
// number of its kind. A record with one item that is not fails, in either
// layout, and leaves the node as it was, instead of reading shifted by one
// item ("0x145" as the diameter gave D = 0.1013, the ambient pressure).
TEST(RecordReading, AnItemThatIsNotWhollyANumberFailsTheRecord) {
    struct Layout {
        const char* name;
        const char* record;
        double ambientPressure;
    };
    const Layout layouts[] = {
        {"16 items", "N1 0.1013 %1 16 5000 %2 ST 10 300 BC_LIM 100 YES 50 12 BS 700", 0.1013},
        {"15 items", "N1 %1 16 5000 %2 ST 10 300 BC_LIM 100 YES 50 12 BS 700", 0.1013},
        {"16 items, own ambient pressure", "N1 0.25 %1 16 5000 %2 ST 10 300 BC_LIM 100 YES 50 12 BS 700", 0.25},
    };
    const auto record = [](const Layout& layout, const char* diameter, const char* bends) {
        return QString::fromLatin1(layout.record).arg(QLatin1String(diameter), QLatin1String(bends));
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        for (const char* diameter : {"0x145", "0X145", "0x1.45p8", "325abc", "3,25", "infinity", "INF", "nan(1)",
                                     "1e400", "nan", "-nan", "inf", "-inf"}) {
            CNode node;
            node.node_id = QStringLiteral("KEPT");
            EXPECT_FALSE(node.readFromString(record(layout, diameter, "5"))) << diameter;
            EXPECT_EQ(node.node_id, QStringLiteral("KEPT")) << diameter;
        }
        for (const char* bends : {"5e1", "5.0", "0x5", "5abc", "2147483648"}) {
            CNode node;
            EXPECT_FALSE(node.readFromString(record(layout, "325", bends))) << bends;
        }
        for (const char* diameter : {"325", "3.25e2", "+325.", ".325E3"}) {
            CNode node;
            ASSERT_TRUE(node.readFromString(record(layout, diameter, "+5"))) << diameter;
            EXPECT_EQ(node.ambient_pressure, layout.ambientPressure) << diameter;
            EXPECT_EQ(node.external_diameter, 325.0) << diameter;
            EXPECT_EQ(node.wall_thickness, 16.0) << diameter;
            EXPECT_EQ(node.length, 5000.0) << diameter;
            EXPECT_EQ(node.number_of_bends, 5) << diameter;
            EXPECT_EQ(node.distance_to_target, 700.0) << diameter;
        }
    }
}

// A line without items is no record: it would become a nameless node of zeros.
TEST(RecordReading, ALineWithoutItemsIsNoRecord) {
    for (const char* line : {"", "   ", " \t\r", "\v\f"}) {
        CNode node;
        node.node_id = QStringLiteral("KEPT");
        EXPECT_FALSE(node.readFromString(QString::fromLatin1(line))) << '"' << line << '"';
        EXPECT_EQ(node.node_id, QStringLiteral("KEPT"));
    }
}

TEST(RecordReading, FieldRules) {
    struct Case {
        const char* line;
        EnRuptureType type;
        double gap;
        double area;
        bool useDefault;
    };
    const double crDefault = 0.5 * 25.0 * 580.0;
    const Case cases[] = {
        {"N1 0.1013 630 25 10000 2 ST 10 300 'bc_lim' 100 \"yes\" 50 12 bs 0", EnRuptureType::BC_LIM, 12.0, 100.0,
         false},
        {"N1 0.1013 630 25 10000 2 ST 10 300 BL 100 NO 0 12 0 0", EnRuptureType::BL, 0.0, 100.0, false},
        {"N1 0.1013 630 25 10000 2 ST 10 300 BC_LIM 100 NO 0 1e-7 0 0", EnRuptureType::BC_LIM, 0.0, 100.0, false},
        {"N1 0.1013 630 25 10000 2 ST 10 300 CR 0 NO 0 0 0 0", EnRuptureType::CR, 0.0, crDefault, true},
        {"N1\t0.1013 630 25 10000 2 ST 10 300 CR 0 NO 0 0 0 0\r\r", EnRuptureType::CR, 0.0, crDefault, true},
    };
    for (const Case& c : cases) {
        CNode node;
        ASSERT_TRUE(node.readFromString(QString::fromLatin1(c.line))) << c.line;
        EXPECT_EQ(node.node_id, QStringLiteral("N1")) << c.line;
        EXPECT_EQ(node.rupture_type, c.type) << c.line;
        EXPECT_EQ(node.pipe_ends_gap, c.gap) << c.line;
        EXPECT_DOUBLE_EQ(node.area, c.area) << c.line;
        EXPECT_EQ(node.use_default, c.useDefault) << c.line;
        EXPECT_EQ(node.number_of_bends, 2) << c.line;
    }
    CNode quoted;
    ASSERT_TRUE(quoted.readFromString(QStringLiteral("N1 0.1013 630 25 10000 2 ST 10 300 'bc_lim' 100 \"yes\" 50 12 bs 0")));
    EXPECT_EQ(quoted.flow_limiter, YesNoType::Yes);
    EXPECT_EQ(quoted.jet_bleed, JetBleedType::BS);
    EXPECT_EQ(quoted.outflow_area, 50.0);
}

}  // namespace
}  // namespace halvo::core
