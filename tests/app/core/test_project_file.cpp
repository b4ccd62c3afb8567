#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <functional>
#include <limits>

#include "app/core/nodes.h"
#include "app/core/project_backup.h"
#include "app/core/string_resources.h"
#include "app/core/xml_document_check.h"
#include "core_test_support.h"

namespace halvo::core {
namespace {

std::shared_ptr<CNode> limitedNode() {
    auto n = std::make_shared<CNode>();
    n->node_id = QStringLiteral("P1");
    n->external_diameter = 630;
    n->wall_thickness = 25;
    n->length = 10000;
    n->number_of_bends = 2;
    n->phase = EnPhases::Steam;
    n->gauge_pressure = 10;
    n->temperature = 300;
    n->steam_quality = 0.1;
    n->rupture_type = EnRuptureType::BC_LIM;
    n->area = 1000.5;
    n->use_default = false;
    n->flow_limiter = YesNoType::Yes;
    n->outflow_area = 200;
    n->pipe_ends_gap = 12.5;
    n->jet_bleed = JetBleedType::SS;
    n->distance_to_target = 500;
    n->setCheck(true);
    n->graphicData(GT_THRUST_TRANSIENT).points = {{0.0, 1.5}, {0.0000004, 2.25}};
    n->thrust = {1, 2, 3, 4, 5, 6, 7, 8};
    n->impact = {9, 10, 11, 0.5};
    n->lineParams().setBitsDescriptionStyles(512);
    n->lineParams().setColor(RGB(255, 0, 0));
    return n;
}

// One node of every kind of input, with results, curves and its own line look.
CNodes projectOfEveryKind() {
    CNodes nodes;
    nodes.setEnvironmentTemperature(23.456789012345678);
    nodes.push_back(limitedNode());
    const EnRuptureType types[] = {EnRuptureType::BC_UNLIM, EnRuptureType::BL, EnRuptureType::CR,
                                   EnRuptureType::Undefined};
    int i = 0;
    for (EnRuptureType type : types) {
        auto n = std::make_shared<CNode>();
        test::makeValidSteamNode(*n);
        n->node_id = QString::fromUtf8("Узел %1").arg(++i);  // the project file keeps any name
        n->rupture_type = type;
        n->phase = i % 2 ? EnPhases::Water : EnPhases::Undefined;
        n->flow_limiter = i % 2 ? YesNoType::No : YesNoType::Undefined;
        n->jet_bleed = i % 2 ? JetBleedType::BS : JetBleedType::Undefined;
        n->gauge_pressure = 0.1 * i + 1.0 / 3.0;
        n->ambient_pressure = 0.0987654321;
        n->use_default = i % 2;
        n->setCheck(i % 2 == 0);
        n->lineParams().setBitsDescriptionStyles(0x00050304u + static_cast<unsigned>(i));
        n->lineParams().setColor(RGB(10, 20, static_cast<std::uint8_t>(30 + i)));
        n->lineParams().setAntialias(i % 2);
        n->thrust = {1e-300, -2.5, 3e10, 4, 5, 6, 7, 8.125 * i};
        n->impact = {0.1, 0.2, 0.3, 0.4 * i};
        for (int k = 0; k < kGraphicTypeCount; ++k)
            for (int p = 0; p < 3 + k; ++p) n->graphicData(k).points.emplace_back(p * 0.25 - k, -p * 1.5);
        nodes.push_back(n);
    }
    return nodes;
}

void expectSameInput(const CNode& a, const CNode& b) {
    const std::string name = a.node_id.toStdString();
    EXPECT_EQ(a.node_id, b.node_id);
    EXPECT_EQ(a.external_diameter, b.external_diameter) << name;
    EXPECT_EQ(a.wall_thickness, b.wall_thickness) << name;
    EXPECT_EQ(a.length, b.length) << name;
    EXPECT_EQ(a.number_of_bends, b.number_of_bends) << name;
    EXPECT_EQ(a.phase, b.phase) << name;
    EXPECT_EQ(a.gauge_pressure, b.gauge_pressure) << name;
    EXPECT_EQ(a.temperature, b.temperature) << name;
    EXPECT_EQ(a.steam_quality, b.steam_quality) << name;
    EXPECT_EQ(a.ambient_pressure, b.ambient_pressure) << name;
    EXPECT_EQ(a.rupture_type, b.rupture_type) << name;
    EXPECT_EQ(a.area, b.area) << name;
    EXPECT_EQ(a.flow_limiter, b.flow_limiter) << name;
    EXPECT_EQ(a.outflow_area, b.outflow_area) << name;
    EXPECT_EQ(a.pipe_ends_gap, b.pipe_ends_gap) << name;
    EXPECT_EQ(a.jet_bleed, b.jet_bleed) << name;
    EXPECT_EQ(a.distance_to_target, b.distance_to_target) << name;
    EXPECT_EQ(a.use_default, b.use_default) << name;
    EXPECT_EQ(a.state, b.state) << name;
    EXPECT_EQ(a.pen(), b.pen()) << name;
    EXPECT_EQ(a.thrust, b.thrust) << name;
    EXPECT_EQ(a.impact, b.impact) << name;
}

// Curves keep six decimals.
void expectSameCurves(const CNode& a, const CNode& b) {
    for (int k = 0; k < kGraphicTypeCount; ++k) {
        const auto& pa = a.graphicData(k).points;
        const auto& pb = b.graphicData(k).points;
        ASSERT_EQ(pa.size(), pb.size()) << a.node_id.toStdString() << " curve " << k;
        for (std::size_t i = 0; i < pa.size(); ++i) {
            EXPECT_NEAR(pa[i].x, pb[i].x, 5e-7);
            EXPECT_NEAR(pa[i].y, pb[i].y, 5e-7);
        }
    }
}

void expectSameProject(const CNodes& saved, const CNodes& loaded) {
    EXPECT_EQ(saved.environmentTemperature(), loaded.environmentTemperature());
    ASSERT_EQ(saved.size(), loaded.size());
    for (int i = 0; i < saved.size(); ++i) {
        expectSameInput(*saved.node(i), *loaded.node(i));
        expectSameCurves(*saved.node(i), *loaded.node(i));
        EXPECT_NE(saved.node(i)->uid, loaded.node(i)->uid) << "loaded nodes take new uids";
    }
}

class ProjectFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return QDir(dir.path()).filePath(name); }
    QString path(const char* name) const { return path(QString::fromUtf8(name)); }

    QTemporaryDir dir;
    test::RecordingNotifier notifier;
};

TEST_F(ProjectFile, RoundTripKeepsEveryNode) {
    const CNodes saved = projectOfEveryKind();
    CNodes copy = projectOfEveryKind();
    ASSERT_TRUE(copy.save(path("p.halvoprj")));
    CNodes loaded;
    ASSERT_TRUE(loaded.load(path("p.halvoprj")));
    expectSameProject(copy, loaded);
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_FALSE(QFile::exists(path("p.bak"))) << "the backup goes after a successful save";
}

TEST_F(ProjectFile, WritesTheElementTreeAndValueForms) {
    CNodes nodes;
    nodes.push_back(limitedNode());
    ASSERT_TRUE(nodes.save(path("one.halvoprj")));
    QString written = QString::fromUtf8(test::readBytes(path("one.halvoprj")));
    written.replace(QRegularExpression(QStringLiteral("uid=\"\\d+\"")), QStringLiteral("uid=\"1\""));
    const QString expected = QString::fromUtf8(test::readBytes(QStringLiteral(HALVO_TEST_DATA_DIR "/one_node.halvoprj")));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(written.toStdString(), expected.toStdString());
}

struct LoadCase {
    const char* name;
    const char* xml;
    bool succeeds;
    int nodes;
    std::function<void(const CNodes&)> check;
};

const char* const kNodeBody = R"(
        <pipe_geometry><external_diameter>100</external_diameter></pipe_geometry>
        <rupture type="BL"/>
        <flow_limiter enable="NO"><pipe_ends_gap>3</pipe_ends_gap></flow_limiter>
        <results>
            <graphics style="7" color="99" antialias="true">
                <graphic><abscissa>1.000000 2.000000</abscissa><ordinate>3.000000 4.000000</ordinate></graphic>
                <graphic><abscissa></abscissa><ordinate></ordinate></graphic>
                <graphic><abscissa>1.000000 2.000000</abscissa><ordinate>3.000000</ordinate></graphic>
            </graphics>
            <jet_thrust><thrust_force>5.5</thrust_force></jet_thrust>
            <jet_impact/>
        </results>)";

std::string projectXml(const char* versionAttribute, const std::string& nodes) {
    return std::string("<?xml version=\"1.0\"?><project ") + versionAttribute + "><environment><temperature>" +
           "31.5</temperature></environment>" + nodes + "</project>";
}

TEST_F(ProjectFile, LoadCases) {
    const std::string node = std::string("<node uid=\"77\" node_id=\"BL1\" state=\"1\">") + kNodeBody + "</node>";
    const std::string withAmbient = std::string("<node node_id=\"A\">") + kNodeBody +
                                    "<ambient><pressure>0.25</pressure></ambient></node>";
    const std::string noThrust = "<node node_id=\"X\"><results><jet_impact/></results></node>";
    const std::string v1 = projectXml("version=\"1\"", node);
    const std::string v09 = projectXml("version=\"0.9\"", node);
    const std::string vMissing = projectXml("", node);
    const std::string vEmpty = projectXml("version=\"\"", node);
    const std::string vBlank = projectXml("version=\" 1\"", node);
    const std::string vPlus = projectXml("version=\"+1\"", node);
    const std::string vZero = projectXml("version=\"01\"", node);
    const std::string noProject = "<?xml version=\"1.0\"?><projekt version=\"1\"/>";
    const std::string v2 = projectXml("version=\"2\"", node);
    const std::string v10 = projectXml("version=\"10\"", node + withAmbient);
    const std::string failing = projectXml("version=\"1\"", node + noThrust);
    const std::string truncated = v1.substr(0, v1.size() / 2);
    const LoadCase cases[] = {
        {"version 1", v1.c_str(), true, 1,
         [](const CNodes& nodes) {
             const CNode& n = *nodes.node(0);
             EXPECT_EQ(nodes.environmentTemperature(), 31.5);
             EXPECT_EQ(n.node_id, QStringLiteral("BL1"));
             EXPECT_TRUE(n.isChecked());
             EXPECT_NE(n.uid, 77u) << "the stored uid is not read";
             EXPECT_EQ(n.external_diameter, 100.0);
             EXPECT_EQ(n.rupture_type, EnRuptureType::BL);
             EXPECT_EQ(n.pipe_ends_gap, 0.0) << "a gap is kept for BC_LIM only";
             EXPECT_EQ(n.ambient_pressure, 0.0) << "a node without ambient";
             EXPECT_EQ(n.phase, EnPhases::Undefined);
             EXPECT_EQ(n.jet_bleed, JetBleedType::Undefined);
             EXPECT_FALSE(n.use_default);
             EXPECT_EQ(n.pen().bitsDescriptionStyles(), 7u);
             EXPECT_EQ(n.pen().color(), 99u);
             EXPECT_TRUE(n.pen().isAntialias());
             EXPECT_EQ(n.thrust.thrust_force, 5.5);
             EXPECT_EQ(n.thrust.jet_velocity, 0.0);
             EXPECT_EQ(n.graphicData(0).points, (std::vector<PointF>{{1.0, 3.0}, {2.0, 4.0}}));
             EXPECT_TRUE(n.graphicData(1).points.empty());
             EXPECT_TRUE(n.graphicData(2).points.empty()) << "counts that differ leave the curve empty";
         }},
        {"version 0.9", v09.c_str(), false, 0, nullptr},
        {"version missing", vMissing.c_str(), false, 0, nullptr},
        {"version empty", vEmpty.c_str(), false, 0, nullptr},
        {"version with a blank before it", vBlank.c_str(), false, 0, nullptr},
        {"version with a plus sign", vPlus.c_str(), false, 0, nullptr},
        {"version with a leading zero", vZero.c_str(), false, 0, nullptr},
        {"no project element", noProject.c_str(), false, 0, nullptr},
        {"version 2", v2.c_str(), true, 1, nullptr},
        {"version 10", v10.c_str(), true, 2,
         [](const CNodes& nodes) { EXPECT_EQ(nodes.node(1)->ambient_pressure, 0.25); }},
        {"a node without jet_thrust", failing.c_str(), false, 0, nullptr},
        {"not XML", "this is not a project", false, 0, nullptr},
        {"truncated", truncated.c_str(), false, 0, nullptr},
        {"empty file", "", false, 0, nullptr},
    };
    for (const LoadCase& c : cases) {
        const QByteArray bytes(c.xml);
        ASSERT_TRUE(test::writeBytes(path("case.halvoprj"), bytes));
        CNodes nodes;
        nodes.push_back(std::make_shared<CNode>());
        EXPECT_EQ(nodes.load(path("case.halvoprj")), c.succeeds) << c.name;
        EXPECT_EQ(nodes.size(), c.nodes) << c.name;
        if (c.check && nodes.size() == c.nodes) c.check(nodes);
        EXPECT_EQ(test::readBytes(path("case.halvoprj")), bytes) << "loading changes nothing on disk: " << c.name;
    }
    CNodes nodes;
    EXPECT_FALSE(nodes.load(path("missing.halvoprj")));
    EXPECT_FALSE(QFile::exists(path("missing.halvoprj")));
    EXPECT_TRUE(notifier.messages.empty()) << "the caller shows the load failure";
}

// The sample project with `attributes` extra attributes on its first node.
QByteArray sampleWithNodeAttributes(const QByteArray& whole, int attributes) {
    QByteArray extra;
    for (int i = 0; i < attributes; ++i) extra += " extra" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    QByteArray bytes = whole;
    return bytes.replace("node_id=\"SATST\"", "node_id=\"SATST\"" + extra);
}

// A file that is not one well-formed XML document fails the load and stays as
// it is, however much of it reads as a project: opened as its first part, or
// with values that an XML reader would not give, the next save would make
// that reading the file.
TEST_F(ProjectFile, AFileThatIsNotOneWellFormedDocumentFailsTheLoad) {
    const QByteArray whole = test::readBytes(QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj"));
    const qsizetype firstNode = whole.indexOf("\t<node ");
    const qsizetype end = whole.lastIndexOf("</project>");
    ASSERT_TRUE(firstNode > 0 && end > firstNode);
    const QByteArray nodes = whole.mid(firstNode, end - firstNode);
    const QByteArray secondProject = whole.mid(whole.indexOf("<project"));
    const QByteArray declaration = "<?xml version=\"1.0\"?>\n";
    ASSERT_TRUE(whole.startsWith(declaration));
    const QByteArray body = whole.mid(declaration.size());
    const auto replaced = [&whole](const char* from, const QByteArray& to) {
        QByteArray bytes = whole;
        EXPECT_TRUE(bytes.contains(from)) << from;
        return bytes.replace(from, to);
    };
    const QByteArray nul("\n\0\n", 3);
    const QByteArray escapedName = replaced("node_id=\"SATST\"", "node_id=\"&lt;&#65;&#x42;&amp;\"");
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
    };
    const Case cases[] = {
        {"a second project", whole + secondProject, false},
        {"a NUL and a second project", whole + nul + secondProject, false},
        {"a NUL inside the project", replaced("</environment>", "</environment>" + nul), false},
        {"nodes after the end of the project", whole + nodes, false},
        {"a version given twice", replaced("version=\"1\">", "version=\"1\" version=\"0\">"), false},
        {"a node's name given twice", replaced("node_id=\"SATST\"", "node_id=\"SATST\" node_id=\"OTHER\""), false},
        {"a curve attribute given twice", replaced("antialias=\"", "color=\"0\" antialias=\""), false},
        {"text after the project", whole + "SATST 1 2 3\n", false},
        {"text before the project", "SATST" + whole, false},
        {"character data after the project", whole + "<![CDATA[x]]>", false},
        {"an internal entity in a name",
         "<?xml version=\"1.0\"?>\n<!DOCTYPE project [<!ENTITY e \"SATST\">]>\n" +
             replaced("node_id=\"SATST\"", "node_id=\"&e;\"").mid(declaration.size()),
         false},
        {"an undeclared entity", replaced("node_id=\"SATST\"", "node_id=\"&nope;\""), false},
        {"a raw '<' in an attribute value", replaced("node_id=\"SATST\"", "node_id=\"SA<ST\""), false},
        {"two XML declarations", declaration + whole, false},
        {"an XML declaration after the project", body + declaration, false},
        {"a document type after the project", whole + "<!DOCTYPE project>\n", false},
        {"a document type without declarations", declaration + "<!DOCTYPE project>\n" + body, false},
        {"an element with more attributes than a project element may carry",
         sampleWithNodeAttributes(whole, kMostAttributesOfAnElement - 2), false},
        {"an element with as many attributes as one may carry",
         sampleWithNodeAttributes(whole, kMostAttributesOfAnElement - 3), true},
        {"the predefined entities and character references", escapedName, true},
        {"a comment and blank lines after the project", whole + "<!-- kept -->\n\n\t\n", true},
        {"no XML declaration", body, true},
        {"the sample as it is", whole, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(test::writeBytes(path("case.halvoprj"), c.bytes)) << c.name;
        CNodes list;
        list.push_back(std::make_shared<CNode>());
        EXPECT_EQ(list.load(path("case.halvoprj")), c.loads) << c.name;
        EXPECT_EQ(list.size(), c.loads ? 7 : 0) << c.name;
        EXPECT_EQ(test::readBytes(path("case.halvoprj")), c.bytes) << c.name;
    }
    CNodes escaped;
    ASSERT_TRUE(test::writeBytes(path("escaped.halvoprj"), escapedName));
    ASSERT_TRUE(escaped.load(path("escaped.halvoprj")));
    EXPECT_EQ(escaped.node(0)->node_id, QStringLiteral("<AB&"));
}

// A file loads only where pugixml, which reads names as written, and a
// namespace-aware XML reader read the same elements and attributes: a prefix
// or a namespace other than the project element's would make pugixml drop a
// node or read a value as missing, with no message, and the next save would
// make that loss final. A field given twice is refused too, since which of
// the two holds is a guess and the next save keeps one. Files that both
// read alike load: the project element in any namespace or none, a
// namespace declared and not used, a byte order mark.
TEST_F(ProjectFile, AFileLoadsOnlyAsBothReadersReadIt) {
    const QByteArray whole = test::readBytes(QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj"));
    const QByteArray ns = "http://www.orv.example/halvo/project";
    const auto replaced = [&whole](const QByteArray& from, const QByteArray& to) {
        QByteArray bytes = whole;
        const qsizetype at = bytes.indexOf(from);
        EXPECT_GE(at, 0) << from.toStdString();
        return bytes.replace(at, from.size(), to);
    };
    // The first node's element written with a prefix, from its start tag to its end tag.
    QByteArray prefixedNode = replaced("<node uid=\"1\"", "<h:node xmlns:h=\"" + ns + "\" uid=\"1\"");
    prefixedNode.replace(prefixedNode.indexOf("</node>"), 7, "</h:node>");
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
    };
    const Case cases[] = {
        {"a node with a prefix of the project's namespace", prefixedNode, false},
        {"a length with a prefix of the project's namespace",
         replaced("<length>5000</length>", "<h:length xmlns:h=\"" + ns + "\">5000</h:length>"), false},
        {"a length with a prefix of another namespace",
         replaced("<length>5000</length>", "<length>5000</length><h:length xmlns:h=\"urn:other\">6</h:length>"),
         false},
        {"a prefixed project element", replaced("<project xmlns=\"" + ns + "\"", "<h:project xmlns:h=\"" + ns + "\"")
                                           .replace("</project>", "</h:project>"),
         false},
        {"a node in another default namespace", replaced("<node uid=\"1\"", "<node xmlns=\"urn:other\" uid=\"1\""),
         false},
        {"a node outside every namespace", replaced("<node uid=\"1\"", "<node xmlns=\"\" uid=\"1\""), false},
        {"a prefixed attribute", replaced("state=\"1\"", "h:state=\"1\" xmlns:h=\"" + ns + "\""), false},
        {"a length given twice", replaced("<length>5000</length>", "<length>5000</length><length>6000</length>"),
         false},
        {"pipe geometry given twice",
         replaced("<pipe_medium_properties", "<pipe_geometry><length>1</length></pipe_geometry><pipe_medium_properties"),
         false},
        {"results given twice", replaced("<ambient>", "<results/><ambient>"), false},
        {"XML 1.1", replaced("<?xml version=\"1.0\"?>", "<?xml version=\"1.1\"?>"), false},
        {"a node declaring the project's own default namespace again",
         replaced("<node uid=\"1\"", "<node xmlns=\"" + ns + "\" uid=\"1\""), true},
        {"a namespace declared on the project and not used",
         replaced("<project xmlns=\"" + ns + "\"", "<project xmlns=\"" + ns + "\" xmlns:h=\"urn:other\""), true},
        {"a project element in no namespace", replaced(" xmlns=\"" + ns + "\"", ""), true},
        {"a project element in another namespace", replaced(ns, "urn:another:maker"), true},
        {"a UTF-8 byte order mark", "\xEF\xBB\xBF" + whole, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(test::writeBytes(path("case.halvoprj"), c.bytes)) << c.name;
        CNodes list;
        EXPECT_EQ(list.load(path("case.halvoprj")), c.loads) << c.name;
        EXPECT_EQ(list.size(), c.loads ? 7 : 0) << c.name;
        if (c.loads && list.size() == 7) {
            EXPECT_EQ(list.node(0)->length, 5000.0) << c.name;
        }
        EXPECT_EQ(test::readBytes(path("case.halvoprj")), c.bytes) << c.name;
    }
}

// Both readers normalise the blanks of an attribute value alike, and keep
// the characters given by reference: such a name loads as XML reads it.
TEST_F(ProjectFile, NamesWithBlanksLoadAsBothReadersNormaliseThem) {
    const QByteArray whole = test::readBytes(QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj"));
    const std::pair<QByteArray, QString> names[] = {
        {"A\tB", QStringLiteral("A B")},
        {"A\r\nB\nC\rD", QStringLiteral("A B C D")},
        {"A&#9;B", QStringLiteral("A\tB")},
        {"A&#13;&#10;B", QStringLiteral("A\r\nB")},
        {" A  B ", QStringLiteral(" A  B ")},
    };
    for (const auto& [written, read] : names) {
        QByteArray bytes = whole;
        ASSERT_TRUE(test::writeBytes(path("named.halvoprj"), bytes.replace("node_id=\"SATST\"", "node_id=\"" + written + "\"")));
        CNodes nodes;
        ASSERT_TRUE(nodes.load(path("named.halvoprj"))) << written.toStdString();
        EXPECT_EQ(nodes.node(0)->node_id, read) << written.toStdString();
    }
}

// A file loads in an encoding that pugixml decodes as an XML reader does: the
// Unicode forms, Latin-1 and US-ASCII in ASCII bytes. One declared in a code page would load with its
// names changed (pugixml takes it for UTF-8), and is refused.
TEST_F(ProjectFile, AFileLoadsOnlyInAnEncodingReadAsDeclared) {
    const QString whole = QString::fromUtf8(test::readBytes(QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj")));
    const QString named = QString(whole).replace(QStringLiteral("node_id=\"SATST\""), QStringLiteral("node_id=\"S\u00C0T\""));
    const auto declaredIn = [](const QString& text, const char* encoding) {
        return QString(text).replace(QStringLiteral("<?xml version=\"1.0\"?>"),
                                     QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(encoding)));
    };
    const auto declared = [&](const char* encoding) { return declaredIn(named, encoding); };
    const auto utf16 = [](const QString& text) {
        QByteArray bytes("\xFF\xFE", 2);
        return bytes + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
        QString firstName = QStringLiteral("S\u00C0T");
    };
    const Case cases[] = {
        {"UTF-8 without a declared encoding", named.toUtf8(), true},
        {"UTF-8 declared", declared("utf-8").toUtf8(), true},
        {"UTF-16 with its byte order mark", utf16(declared("UTF-16")), true},
        {"Latin-1 declared", declared("ISO-8859-1").toLatin1(), true},
        {"Latin-1 declared by its short name", declared("latin1").toLatin1(), true},
        {"US-ASCII declared, ASCII bytes", declaredIn(whole, "US-ASCII").toLatin1(), true, QStringLiteral("SATST")},
        {"US-ASCII declared, a byte above 127", declared("US-ASCII").toLatin1(), false},
        {"windows-1251 declared", declared("windows-1251").toLatin1(), false},
        {"KOI8-R declared", declared("KOI8-R").toLatin1(), false},
        {"Latin-1 bytes in a file without a declared encoding", named.toLatin1(), false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(test::writeBytes(path("encoded.halvoprj"), c.bytes)) << c.name;
        CNodes nodes;
        EXPECT_EQ(nodes.load(path("encoded.halvoprj")), c.loads) << c.name;
        ASSERT_EQ(nodes.size(), c.loads ? 7 : 0) << c.name;
        if (c.loads) {
            EXPECT_EQ(nodes.node(0)->node_id, c.firstName) << c.name;
        }
    }
}

// The sample project with the first occurrence of `field` given `text` as its value.
QByteArray sampleWithField(const QByteArray& opening, const QByteArray& closing, const QByteArray& text) {
    QByteArray bytes = test::readBytes(QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj"));
    const qsizetype begin = bytes.indexOf(opening);
    const qsizetype end = bytes.indexOf(closing, begin + opening.size());
    EXPECT_TRUE(begin >= 0 && end > begin) << opening.toStdString();
    return bytes.replace(begin + opening.size(), end - begin - opening.size(), text);
}

struct NumberField {
    const char* opening;
    const char* closing;
    std::vector<const char*> misspelt;
};

// A number field that is not wholly a number of its kind fails the load
// instead of reading as another number ("5e1" bends as 5, "0x145" as 325); so
// does a field whose text a comment, a CDATA section, a processing
// instruction or an element splits, which pugixml reads as its first piece.
TEST_F(ProjectFile, ANumberFieldThatIsNotWhollyANumberFailsTheLoad) {
    const NumberField fields[] = {
        {"<number_of_bends>", "</number_of_bends>",
         {"5e1", "50.9", "0x32", "5 0", "five", "", "2147483648", "5-"}},
        {"<external_diameter>", "</external_diameter>",
         {"0x145", "325abc", "3,25", "1e400", ".", "e5", "5e", "infinity", "0x1p8", "", "- 325", "325 1",
          "3<!-- split -->25", "3<![CDATA[2]]>5", "3<?split?>25", "3<b/>25", "<b>325</b>",
          "<![CDATA[3]]>25", "<![CDATA[3]]><![CDATA[25]]>", "<!-- split --><![CDATA[3]]>25"}},
        {"<temperature>", "</temperature>", {"20C", "2O"}},
        {"<abscissa>", "</abscissa>", {"0.000000 <!-- split -->0.100000"}},
        {"<use_default>", "</use_default>", {"t<!-- split -->rue"}},
        {"<jet_bleed>", "</jet_bleed>", {"S<!-- split -->S"}},
        {"<thrust_force>", "</thrust_force>", {"1.5.0", "--1"}},
        {"state=\"", "\"", {"1.0", "true", "0x1"}},
        {"style=\"", "\"", {"-1", "512.0", "0x200", "4294967296"}},
        {"color=\"", "\"", {"255abc", "1e3"}},
    };
    for (const NumberField& field : fields) {
        for (const char* text : field.misspelt) {
            ASSERT_TRUE(test::writeBytes(path("bad.halvoprj"), sampleWithField(field.opening, field.closing, text)));
            CNodes nodes;
            EXPECT_FALSE(nodes.load(path("bad.halvoprj"))) << field.opening << text;
            EXPECT_EQ(nodes.size(), 0) << field.opening << text;
        }
    }
}

TEST_F(ProjectFile, NumberFieldsReadEveryDecimalSpellingWithBlanksAround) {
    struct Spelling {
        const char* opening;
        const char* closing;
        const char* text;
        std::function<void(const CNode&)> check;
    };
    const Spelling spellings[] = {
        {"<number_of_bends>", "</number_of_bends>", " 5 ", [](const CNode& n) { EXPECT_EQ(n.number_of_bends, 5); }},
        {"<number_of_bends>", "</number_of_bends>", "+50", [](const CNode& n) { EXPECT_EQ(n.number_of_bends, 50); }},
        {"<number_of_bends>", "</number_of_bends>", "-0", [](const CNode& n) { EXPECT_EQ(n.number_of_bends, 0); }},
        {"<external_diameter>", "</external_diameter>", "\n\t\t\t\t3.25e2\r\n",
         [](const CNode& n) { EXPECT_EQ(n.external_diameter, 325.0); }},
        {"<external_diameter>", "</external_diameter>", "-3.25E+02",
         [](const CNode& n) { EXPECT_EQ(n.external_diameter, -325.0); }},
        {"<external_diameter>", "</external_diameter>", "<![CDATA[325]]>",
         [](const CNode& n) { EXPECT_EQ(n.external_diameter, 325.0); }},
        {"<external_diameter>", "</external_diameter>", "<!-- before -->325<?after?>",
         [](const CNode& n) { EXPECT_EQ(n.external_diameter, 325.0); }},
        {"<external_diameter>", "</external_diameter>", "4.9406564584124654e-324",
         [](const CNode& n) { EXPECT_EQ(n.external_diameter, 4.9406564584124654e-324); }},
        {"<thrust_force>", "</thrust_force>", "-inf",
         [](const CNode& n) { EXPECT_EQ(n.thrust.thrust_force, -std::numeric_limits<double>::infinity()); }},
        {"<thrust_force>", "</thrust_force>", "nan",
         [](const CNode& n) { EXPECT_TRUE(std::isnan(n.thrust.thrust_force)); }},
        {"state=\"", "\"", " 0 ", [](const CNode& n) { EXPECT_FALSE(n.isChecked()); }},
        {"style=\"", "\"", "4294967295",
         [](const CNode& n) { EXPECT_EQ(n.pen().bitsDescriptionStyles(), 4294967295u); }},
    };
    for (const Spelling& s : spellings) {
        ASSERT_TRUE(test::writeBytes(path("good.halvoprj"), sampleWithField(s.opening, s.closing, s.text)));
        CNodes nodes;
        ASSERT_TRUE(nodes.load(path("good.halvoprj"))) << s.opening << s.text;
        ASSERT_EQ(nodes.size(), 7);
        s.check(*nodes.node(0));
    }
}

// The sample project and files the program writes, also of values that are
// not finite, load as they were saved, and saved again give the same bytes.
TEST_F(ProjectFile, SampleProjectAndWrittenFilesLoadAsSaved) {
    CNodes sample;
    ASSERT_TRUE(sample.load(QStringLiteral(HALVO_SOURCE_DIR "/examples/sample.halvoprj")));
    ASSERT_EQ(sample.size(), 7);
    ASSERT_TRUE(sample.save(path("sample.halvoprj")));
    CNodes loaded;
    ASSERT_TRUE(loaded.load(path("sample.halvoprj")));
    expectSameProject(sample, loaded);
    ASSERT_TRUE(loaded.save(path("again.halvoprj")));
    QByteArray first = test::readBytes(path("sample.halvoprj"));
    QByteArray second = test::readBytes(path("again.halvoprj"));
    const QRegularExpression uids(QStringLiteral("uid=\"\\d+\""));
    EXPECT_EQ(QString::fromUtf8(first).replace(uids, QString()), QString::fromUtf8(second).replace(uids, QString()));

    CNodes extremes = projectOfEveryKind();
    extremes.node(0)->thrust.thrust_force = std::numeric_limits<double>::infinity();
    extremes.node(0)->impact.jet_force_on_target = -std::numeric_limits<double>::infinity();
    extremes.node(1)->length = std::numeric_limits<double>::max();
    extremes.node(1)->area = -std::numeric_limits<double>::denorm_min();
    extremes.node(2)->number_of_bends = std::numeric_limits<int>::min();
    extremes.node(3)->number_of_bends = std::numeric_limits<int>::max();
    extremes.node(3)->lineParams().setColor(0xFFFFFFFFu);
    extremes.node(4)->thrust.jet_velocity = std::numeric_limits<double>::quiet_NaN();
    ASSERT_TRUE(extremes.save(path("extremes.halvoprj")));
    CNodes back;
    ASSERT_TRUE(back.load(path("extremes.halvoprj")));
    ASSERT_EQ(back.size(), extremes.size());
    for (int i = 0; i < 4; ++i) expectSameInput(*extremes.node(i), *back.node(i));
    EXPECT_TRUE(std::isnan(back.node(4)->thrust.jet_velocity));
}

// A curve value is read as the other number fields are: one that is not
// wholly a decimal real fails the load instead of reading as another number
// ("0x10" as 16, "1,6" as 1, 400 digits as inf). The counts of x and y still
// agree, so that only the value decides.
TEST_F(ProjectFile, ACurveValueThatIsNotWhollyANumberFailsTheLoad) {
    const auto curveNode = [](const std::string& abscissa, const std::string& ordinate) {
        return std::string("<node node_id=\"C1\"><results><graphics><graphic><abscissa>") + abscissa +
               "</abscissa><ordinate>" + ordinate +
               "</ordinate></graphic></graphics><jet_thrust/><jet_impact/></results></node>";
    };
    const std::string fourHundredDigits(400, '1');
    for (const std::string& word : {std::string("0x10"), std::string("1,6"), std::string("16abc"), fourHundredDigits,
                                    std::string("1e400"), std::string("infinity"), std::string("1.6d0"),
                                    std::string("0.123+100"), std::string("-")}) {
        for (const bool inOrdinate : {false, true}) {
            const std::string values = "1.000000 " + word;
            const std::string xml = projectXml("version=\"1\"", curveNode(inOrdinate ? "1.000000 2.000000" : values,
                                                                           inOrdinate ? values : "3.000000 4.000000"));
            ASSERT_TRUE(test::writeBytes(path("curve.halvoprj"), QByteArray::fromStdString(xml)));
            CNodes nodes;
            EXPECT_FALSE(nodes.load(path("curve.halvoprj"))) << word << (inOrdinate ? " as y" : " as x");
            EXPECT_EQ(nodes.size(), 0) << word;
        }
    }

    const struct {
        const char* abscissa;
        std::vector<PointF> points;
    } readable[] = {
        {"16.000000 -1.600000", {{16.0, 3.0}, {-1.6, 4.0}}},
        {"\n\t\t16\t 1.6e1\r\n", {{16.0, 3.0}, {16.0, 4.0}}},
        {"inf -inf", {{std::numeric_limits<double>::infinity(), 3.0}, {-std::numeric_limits<double>::infinity(), 4.0}}},
    };
    for (const auto& c : readable) {
        const std::string xml = projectXml("version=\"1\"", curveNode(c.abscissa, "3 4"));
        ASSERT_TRUE(test::writeBytes(path("curve.halvoprj"), QByteArray::fromStdString(xml)));
        CNodes nodes;
        ASSERT_TRUE(nodes.load(path("curve.halvoprj"))) << c.abscissa;
        EXPECT_EQ(nodes.node(0)->graphicData(0).points, c.points) << c.abscissa;
    }
}

// Curves of every size of value the program writes load back to the same bytes.
TEST_F(ProjectFile, WrittenCurvesLoadAndSaveToTheSameBytes) {
    CNodes nodes = projectOfEveryKind();
    const double inf = std::numeric_limits<double>::infinity();
    nodes.node(0)->graphicData(GT_JET_SHAPE).points = {{std::numeric_limits<double>::max(), -1e300},
                                                      {inf, -inf},
                                                      {std::numeric_limits<double>::quiet_NaN(), -0.0},
                                                      {123456789.123456789, -0.0000005}};
    ASSERT_TRUE(nodes.save(path("curves.halvoprj")));
    CNodes loaded;
    ASSERT_TRUE(loaded.load(path("curves.halvoprj")));
    ASSERT_EQ(loaded.node(0)->graphicData(GT_JET_SHAPE).points.size(), 4u);
    ASSERT_TRUE(loaded.save(path("again.halvoprj")));
    const QRegularExpression uids(QStringLiteral("uid=\"\\d+\""));
    EXPECT_EQ(QString::fromUtf8(test::readBytes(path("curves.halvoprj"))).replace(uids, QString()),
              QString::fromUtf8(test::readBytes(path("again.halvoprj"))).replace(uids, QString()));
}

TEST_F(ProjectFile, TinyCurveValueIsStoredAsZero) {
    CNodes nodes;
    nodes.push_back(limitedNode());
    ASSERT_TRUE(nodes.save(path("tiny.halvoprj")));
    EXPECT_TRUE(test::readBytes(path("tiny.halvoprj")).contains("<abscissa>0.000000 0.000000</abscissa>"));
    CNodes loaded;
    ASSERT_TRUE(loaded.load(path("tiny.halvoprj")));
    EXPECT_EQ(loaded.node(0)->graphicData(0).points[1].x, 0.0);
    EXPECT_TRUE(loaded.node(0)->graphicData(1).points.empty());
}

TEST(ProjectBackup, NamesKeepTheirCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/Work/proj.halvoprj", "/home/Work/proj.bak"},
        {"/home/Work/Proj.HalvoPrj", "/home/Work/Proj.bak"},
        {"/home/Work/proj.xml", "/home/Work/proj.xml.bak"},
        {"/home/Work/proj.halvoprj.old", "/home/Work/proj.halvoprj.old.bak"},
        {"relative", "relative.bak"},
    };
    for (const auto& [project, backup] : cases)
        EXPECT_EQ(backupFilePath(QString::fromUtf8(project)), QString::fromUtf8(backup)) << project;
}

TEST_F(ProjectFile, BackupIsMadeOnlyFromAReadableFileAndNeverReplaced) {
    EXPECT_EQ(createBackupFile(QString()), QString());
    EXPECT_EQ(createBackupFile(path("none.halvoprj")), QString());
    ASSERT_TRUE(test::writeBytes(path("p.halvoprj"), "old project"));
    const QString backup = createBackupFile(path("p.halvoprj"));
    EXPECT_EQ(backup, path("p.bak"));
    EXPECT_EQ(test::readBytes(path("p.bak")), QByteArray("old project"));
    EXPECT_EQ(test::readBytes(path("p.halvoprj")), QByteArray("old project")) << "the project stays in place";
    EXPECT_EQ(createBackupFile(path("p.halvoprj")), QString()) << "an existing backup is kept";
    removeBackupFile(backup);
    EXPECT_FALSE(QFile::exists(backup));
}

ino_t inodeOf(const QString& file) {
    struct stat status {};
    return ::lstat(QFile::encodeName(file).constData(), &status) == 0 ? status.st_ino : ino_t{0};
}

// The backup is a second name of the file the save replaces, so it needs no
// room. A project reached through a symbolic link is saved into the file the
// link leads to, the link kept: its backup is a second name of that file,
// beside it.
TEST_F(ProjectFile, BackupIsASecondNameOfTheFileTheSaveReplaces) {
    ASSERT_TRUE(test::writeBytes(path("p.halvoprj"), "old project"));
    const QString backup = createBackupFile(path("p.halvoprj"));
    ASSERT_EQ(backup, path("p.bak"));
    EXPECT_EQ(inodeOf(backup), inodeOf(path("p.halvoprj")));
    EXPECT_EQ(test::readBytes(backup), QByteArray("old project"));
    removeBackupFile(backup);
    EXPECT_EQ(test::readBytes(path("p.halvoprj")), QByteArray("old project"));

    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("target")));
    CNodes old = projectOfEveryKind();
    ASSERT_TRUE(old.save(path("target/real.halvoprj")));
    const QByteArray oldBytes = test::readBytes(path("target/real.halvoprj"));
    ASSERT_TRUE(QFile::link(QStringLiteral("target/real.halvoprj"), path("linked.halvoprj")));  // a relative link
    const QString linkedBackup = createBackupFile(path("linked.halvoprj"));
    ASSERT_EQ(linkedBackup, QFileInfo(path("target/real.bak")).canonicalFilePath());
    EXPECT_EQ(inodeOf(linkedBackup), inodeOf(path("target/real.halvoprj")));
    EXPECT_FALSE(QFile::exists(path("linked.bak")));
    EXPECT_EQ(QFileInfo(path("linked.halvoprj")).symLinkTarget(), QFileInfo(path("target/real.halvoprj")).filePath());
    removeBackupFile(linkedBackup);

    // Saved through the link: the link stays, the file it leads to has the new
    // project, and no backup is left on either side.
    CNodes changed = projectOfEveryKind();
    changed.node(0)->node_id = QStringLiteral("NEW");
    ASSERT_TRUE(changed.save(path("linked.halvoprj")));
    EXPECT_TRUE(QFileInfo(path("linked.halvoprj")).isSymLink());
    CNodes back;
    ASSERT_TRUE(back.load(path("target/real.halvoprj")));
    EXPECT_EQ(back.node(0)->node_id, QStringLiteral("NEW"));
    EXPECT_NE(test::readBytes(path("target/real.halvoprj")), oldBytes);
    EXPECT_EQ(QDir(path("target")).entryList(QDir::Files), QStringList{QStringLiteral("real.halvoprj")});
    EXPECT_FALSE(QFile::exists(path("linked.bak")));
}

// A file system without hard links: the backup is a copy of the file the
// save replaces, with the old bytes, which it keeps when the save writes
// the new file.
TEST_F(ProjectFile, BackupIsACopyWhereTheFileSystemHasNoHardLinks) {
    const auto noHardLinks = [](const QString&, const QString&) {
        errno = EPERM;
        return false;
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("target")));
    ASSERT_TRUE(test::writeBytes(path("target/real.halvoprj"), "old project"));
    ASSERT_TRUE(QFile::link(path("target/real.halvoprj"), path("linked.halvoprj")));
    const struct {
        const char* opened;
        const char* backup;
    } cases[] = {{"target/real.halvoprj", "target/real.bak"}, {"linked.halvoprj", "target/real.bak"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        const QString backup = createBackupFile(path(c.opened), noHardLinks);
        ASSERT_EQ(QFileInfo(backup).canonicalFilePath(), QFileInfo(path(c.backup)).canonicalFilePath());
        EXPECT_NE(inodeOf(backup), inodeOf(path("target/real.halvoprj"))) << "a copy";
        EXPECT_FALSE(QFileInfo(backup).isSymLink());
        ASSERT_TRUE(test::writeBytes(path("target/real.halvoprj"), "new project"));
        EXPECT_EQ(test::readBytes(backup), QByteArray("old project"));
        EXPECT_EQ(createBackupFile(path(c.opened), noHardLinks), QString()) << "an existing backup is kept";
        removeBackupFile(backup);
        EXPECT_FALSE(QFile::exists(backup));
        ASSERT_TRUE(test::writeBytes(path("target/real.halvoprj"), "old project"));
    }
    EXPECT_TRUE(QFileInfo(path("linked.halvoprj")).isSymLink());
}

TEST_F(ProjectFile, ExistingBackupIsLeftAloneAndTheSaveStillAtomic) {
    ASSERT_TRUE(test::writeBytes(path("p.halvoprj"), "old project"));
    ASSERT_TRUE(test::writeBytes(path("p.bak"), "older backup"));
    CNodes nodes = projectOfEveryKind();
    ASSERT_TRUE(nodes.save(path("p.halvoprj")));
    EXPECT_EQ(test::readBytes(path("p.bak")), QByteArray("older backup"));
    CNodes loaded;
    ASSERT_TRUE(loaded.load(path("p.halvoprj")));
    EXPECT_EQ(loaded.size(), nodes.size());
}

// Stands for a disk that fills up: the write stops half-way.
class HalfWayFailingWriter final : public AtomicFileWriter {
public:
    bool write(const char* data, qint64 size) override {
        if (m_written > 2000) return false;
        m_written += size;
        return AtomicFileWriter::write(data, size);
    }

private:
    qint64 m_written = 0;
};

TEST_F(ProjectFile, FailedSaveKeepsThePreviousFileAndTheBackup) {
    CNodes previous = projectOfEveryKind();
    ASSERT_TRUE(previous.save(path("p.halvoprj")));
    const QByteArray previousBytes = test::readBytes(path("p.halvoprj"));

    CNodes changed = projectOfEveryKind();
    changed.push_back(limitedNode());
    HalfWayFailingWriter writer;
    setInterfaceLanguage(InterfaceLanguage::Russian);
    const bool saved = changed.save(path("p.halvoprj"), writer);
    setInterfaceLanguage(InterfaceLanguage::English);
    EXPECT_FALSE(saved);
    EXPECT_EQ(test::readBytes(path("p.halvoprj")), previousBytes);
    EXPECT_EQ(test::readBytes(path("p.bak")), previousBytes) << "the backup stays after a failed save";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, QString::fromUtf8("Невозможно создать файл."));
    EXPECT_EQ(notifier.messages[0].caption, QString::fromUtf8("Ошибка"));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Error);

    CNodes loaded;
    ASSERT_TRUE(loaded.load(path("p.halvoprj")));
    expectSameProject(previous, loaded);
}

// Acts out a folder that takes no new file: the temporary file cannot be
// made; with `fileWritable` false the project file itself refuses writing too.
class NoNewFilesWriter : public AtomicFileWriter {
public:
    explicit NoNewFilesWriter(bool fileWritable, qint64 failAfter = -1)
        : m_fileWritable(fileWritable), m_failAfter(failAfter) {}
    bool write(const char* data, qint64 size) override {
        if (m_failAfter >= 0 && m_written + size > m_failAfter) return false;
        m_written += size;
        return AtomicFileWriter::write(data, size);
    }

protected:
    bool openTemporary(QSaveFile&) override { return false; }
    bool openInPlace(QFile& file) override { return m_fileWritable && AtomicFileWriter::openInPlace(file); }

private:
    bool m_fileWritable;
    qint64 m_failAfter;
    qint64 m_written = 0;
};

TEST_F(ProjectFile, FolderWithoutNewFilesGetsTheProjectWrittenInPlace) {
    CNodes previous = projectOfEveryKind();
    ASSERT_TRUE(previous.save(path("p.halvoprj")));
    CNodes changed = projectOfEveryKind();
    changed.push_back(limitedNode());

    NoNewFilesWriter writer(true);
    ASSERT_TRUE(changed.save(path("p.halvoprj"), writer));
    EXPECT_TRUE(writer.isWritingInPlace());
    EXPECT_TRUE(notifier.messages.empty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("p.halvoprj")})
        << "the backup made first is removed after the save";
    CNodes loaded;
    ASSERT_TRUE(loaded.load(path("p.halvoprj")));
    expectSameProject(changed, loaded);
}

TEST_F(ProjectFile, FailedWriteInPlaceRestoresThePreviousFile) {
    CNodes previous = projectOfEveryKind();
    ASSERT_TRUE(previous.save(path("p.halvoprj")));
    const QByteArray previousBytes = test::readBytes(path("p.halvoprj"));
    CNodes changed = projectOfEveryKind();
    changed.push_back(limitedNode());

    NoNewFilesWriter writer(true, 1000);
    EXPECT_FALSE(changed.save(path("p.halvoprj"), writer));
    EXPECT_EQ(test::readBytes(path("p.halvoprj")), previousBytes);
    EXPECT_EQ(test::readBytes(path("p.bak")), previousBytes) << "the backup stays after a failed save";
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Unable to create file."));
}

TEST_F(ProjectFile, NeitherFolderNorFileWritableStillFails) {
    ASSERT_TRUE(test::writeBytes(path("p.halvoprj"), "old project"));
    CNodes nodes = projectOfEveryKind();
    NoNewFilesWriter writer(false);
    EXPECT_FALSE(nodes.save(path("p.halvoprj"), writer));
    EXPECT_EQ(test::readBytes(path("p.halvoprj")), QByteArray("old project"));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Unable to create file."));

    NoNewFilesWriter noFile(true);
    EXPECT_FALSE(nodes.save(path("new.halvoprj"), noFile)) << "nothing to write over in place";
    EXPECT_FALSE(QFile::exists(path("new.halvoprj")));
}

TEST_F(ProjectFile, ExportIntoAFolderWithoutNewFilesWritesInPlace) {
    ASSERT_TRUE(test::writeBytes(path("out.dat"), "old export"));
    CNodes nodes;
    nodes.push_back(limitedNode());
    NoNewFilesWriter writer(true);
    ASSERT_TRUE(nodes.exportToTextFile(path("out.dat"), writer));
    EXPECT_TRUE(test::readBytes(path("out.dat")).startsWith(QByteArray::number(nodes.size()) + "\r\n"));

    ASSERT_TRUE(test::writeBytes(path("out.dat"), "old export"));
    NoNewFilesWriter refused(false);
    EXPECT_FALSE(nodes.exportToTextFile(path("out.dat"), refused));
    EXPECT_EQ(test::readBytes(path("out.dat")), QByteArray("old export"));
}

// The same with real permissions, where the user is subject to them (root is not).
TEST_F(ProjectFile, ReadOnlyFolderWithWritableProjectFile) {
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind root; the writer seam tests cover this";
    QDir(dir.path()).mkdir(QStringLiteral("shared"));
    const QString folder = path("shared");
    const QString project = folder + QStringLiteral("/p.halvoprj");
    CNodes previous = projectOfEveryKind();
    ASSERT_TRUE(previous.save(project));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    CNodes changed = projectOfEveryKind();
    changed.push_back(limitedNode());
    const bool saved = changed.save(project);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(saved);
    CNodes loaded;
    ASSERT_TRUE(loaded.load(project));
    expectSameProject(changed, loaded);
}

TEST_F(ProjectFile, SaveIntoAFolderThatCannotExistFails) {
    ASSERT_TRUE(test::writeBytes(path("plain"), "a regular file"));
    CNodes nodes = projectOfEveryKind();
    EXPECT_FALSE(nodes.save(path("plain") + QStringLiteral("/p.halvoprj")));
    ASSERT_EQ(notifier.messages.size(), 1u);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Unable to create file."));
    EXPECT_EQ(test::readBytes(path("plain")), QByteArray("a regular file"));
}

// Sets LC_NUMERIC to a locale with a decimal comma while it lives.
class DecimalCommaLocale {
public:
    DecimalCommaLocale() : m_previous(std::setlocale(LC_NUMERIC, nullptr)) {
        for (const char* name : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
            if (std::setlocale(LC_NUMERIC, name) != nullptr && *std::localeconv()->decimal_point == ',') {
                m_active = true;
                return;
            }
        }
        std::setlocale(LC_NUMERIC, m_previous.c_str());
    }
    ~DecimalCommaLocale() { std::setlocale(LC_NUMERIC, m_previous.c_str()); }
    bool active() const { return m_active; }

private:
    std::string m_previous;
    bool m_active = false;
};

TEST_F(ProjectFile, NumbersIgnoreADecimalCommaLocale) {
    DecimalCommaLocale locale;
    if (!locale.active()) GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/setup makes ru_RU.UTF-8)";

    CNodes saved = projectOfEveryKind();
    ASSERT_TRUE(saved.save(path("p.halvoprj")));
    const QByteArray xml = test::readBytes(path("p.halvoprj"));
    EXPECT_TRUE(xml.contains("<temperature>23.456789012345677</temperature>"));
    EXPECT_TRUE(xml.contains("<abscissa>-1.000000 -0.750000 -0.500000 -0.250000</abscissa>"));
    EXPECT_FALSE(QString::fromUtf8(xml).contains(QRegularExpression(QStringLiteral("\\d,\\d"))));
    CNodes loaded;
    ASSERT_TRUE(loaded.load(path("p.halvoprj")));
    expectSameProject(saved, loaded);

    CNodes records;
    records.push_back(limitedNode());
    ASSERT_TRUE(records.exportToTextFile(path("case.dat")));
    EXPECT_TRUE(test::readBytes(path("case.dat")).contains("     0.1013        630       25      10000"));
    CNodes imported;
    ASSERT_TRUE(imported.importFromTextFile(path("case.dat")));
    EXPECT_EQ(imported.node(0)->area, 1000.5);
    EXPECT_EQ(imported.node(0)->pipe_ends_gap, 12.5);

    CNode checked;
    test::makeValidSteamNode(checked);
    checked.rupture_type = EnRuptureType::BC_LIM;
    checked.pipe_ends_gap = 97.5;
    QString detail;
    EXPECT_EQ(checked.getInvalidPropertyNumber(detail), 13);
    EXPECT_TRUE(detail.contains(QStringLiteral("97.5 mm"))) << detail.toStdString();
}

}  // namespace
}  // namespace halvo::core
