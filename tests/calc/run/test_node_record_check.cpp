#include <gtest/gtest.h>

#include "run_case.h"

extern "C" void ERRORINPUT(const char* path, std::int32_t pathLen, const std::int32_t* lang, std::int32_t* ierr,
                           std::int32_t* iwarn);

namespace halvo::testing {
namespace {

struct CheckOutcome {
    std::int32_t error = -1;
    std::int32_t warning = -1;
    std::vector<std::string> lines;  // the error file, without its line ends
};

CheckOutcome check(const std::string& record, int language = 0) {
    CaseFolder folder;
    const std::string path = folder.file("halvo_calc7.tmp").string();
    writeFile(path, record + "\r\n");
    CheckOutcome outcome;
    ERRORINPUT(path.data(), static_cast<std::int32_t>(path.size()), &language, &outcome.error, &outcome.warning);
    outcome.lines = readLines(folder.file("halvo_calc7.ERR"));
    return outcome;
}

// A steam node that passes every row without a warning.
struct Record {
    std::string name = "P1", phase = "ST", rupture = "BC_UNLIM", limiter = "NO", bleed = "0";
    double pamb = 0.1013, d = 630, s = 25, length = 10000, pressure = 10, temperature = 350, area = 264208,
           limiterArea = 0, gap = 0, target = 0;
    int bends = 2;
    std::string text() const {
        return nodeRecord(name, pamb, d, s, length, bends, phase, pressure, temperature, rupture, area, limiter,
                          limiterArea, gap, bleed, target);
    }
};

template <typename Change>
Record with(Change change) {
    Record record;
    change(record);
    return record;
}

const std::vector<std::string> kHeading = {"", " INPUT ERRORS AND WARNINGS"};

std::vector<std::string> tail(const std::vector<std::string>& lines, std::size_t count) {
    if (lines.size() < count) return lines;
    return std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(count), lines.end());
}

TEST(NodeRecordCheck, CodesWarningsAndEnglishBlocks) {
    struct Case {
        const char* name;
        Record record;
        int error;
        int warning;
        std::vector<std::string> block;  // the last lines of the error file
    };
    const Case cases[] = {
        {"valid node", Record{}, 0, 0, kHeading},
        {"superheated steam at 10 MPa and 500 C", with([](Record& r) { r.temperature = 500; }), 0, 0, kHeading},
        {"ambient pressure", with([](Record& r) { r.pamb = 0.6; }), 519, 0,
         {" INPUT ERRORS AND WARNINGS", " !ERROR 519: INPUT", " AMBIENT PRESSURE INVALID:",
          " NODE - P1       Pamb =       0.6 MPa"}},
        {"diameter", with([](Record& r) { r.d = 5001; }), 501, 0,
         {" INPUT ERRORS AND WARNINGS", " !ERROR 501: INPUT", " PIPE EXTERNAL DIAMETER INVALID:",
          " NODE - P1       D =    5001.0 mm"}},
        {"wall", with([](Record& r) { r.s = 0.09; }), 502, 0,
         {"", " !ERROR 502: INPUT", " PIPE WALL THICKNESS INVALID:", " NODE - P1       S =       0.1 mm"}},
        {"S = D/2", with([](Record& r) { r.s = 315; }), 503, 0,
         {"", " !ERROR 503: INPUT", " PIPE OUTWARD DIAMETER AND WALL THICKNESS ARE INCONSISTENT:",
          " NODE - P1       D =     630.0 mm S =     315.0 mm"}},
        {"length of 50 mm", with([](Record& r) { r.length = 50; }), 504, 0,
         {"", " !ERROR 504: INPUT", " PIPE LENGTH INVALID:", " NODE - P1       L =      50.0 mm"}},
        {"length of 100 mm", with([](Record& r) { r.length = 100; }), 504, 0, {}},
        {"length of 1000 m", with([](Record& r) { r.length = 1e6; }), 0, 0, kHeading},
        {"bends", with([](Record& r) { r.bends = 51; }), 505, 0,
         {"", " !ERROR 505: INPUT", " BENDS NUMBER INVALID:", " NODE - P1       N =        51"}},
        {"rupture type", with([](Record& r) { r.rupture = "XX"; }), 506, 0,
         {"", " !ERROR 506: INPUT", " RUPTURE TYPE INVALID:", " NODE - P1       RUPTURE -XX"}},
        {"area", with([](Record& r) { r.area = 300000; }), 507, 0,
         {"", " !ERROR 507: INPUT", " RUPTURE AREA INVALID:", " NODE - P1       A =  300000.0 mm^2"}},
        {"BC_UNLIM with A = 0", with([](Record& r) { r.area = 0; }), 0, 1101,
         {"", " WARNING 1101: INPUT", " RUPTURE AREA IS APPLIED AS DEFAULT VALUE:",
          " NODE - P1       A=  264208.6 mm^2"}},
        {"BC_UNLIM off its default", with([](Record& r) { r.area = 200000; }), 0, 1102,
         {"", " WARNING 1102: INPUT", " FOR RUPTURE TYPE BC_UNLIM AREA IS APPLIED AS DEFAULT VALUE:",
          " NODE - P1       A=  264208.6 mm^2"}},
        {"limiter text 0 with BC_UNLIM", with([](Record& r) { r.limiter = "0"; }), 508, 0,
         {"", " !ERROR 508: INPUT", " FLOW LIMITER INVALID FOR THAT RUPTURE TYPE:",
          " NODE - P1       RUPTURE -BC_UNLIM"}},
        {"limiter without exit area",
         with([](Record& r) { r.rupture = "BC_LIM"; r.limiter = "YES"; r.bleed = "SS"; }), 509, 0,
         {"", " !ERROR 509: INPUT", " AREA OF THE FLOW LIMITER EXIT UNDEFINED:",
          " NODE - P1       A_lim =       0.0 mm^2"}},
        {"limiter gap too large",
         with([](Record& r) { r.rupture = "BC_LIM"; r.limiter = "YES"; r.limiterArea = 5e4; r.gap = 146; }), 510, 0,
         {"", " !ERROR 510: INPUT", " FOR RUPTURE TYPE BC_LIM WITH FLOW LIMITER PIPE ENDS GAP IS TOO LARGE:",
          " NODE - P1       B_gap =     146.0 mm"}},
        {"limiter bleed sides",
         with([](Record& r) { r.rupture = "BC_LIM"; r.limiter = "YES"; r.limiterArea = 5e4; r.gap = 30; r.bleed = "X"; }),
         511, 0,
         {"", " !ERROR 511: INPUT", " NUMBER OF FLOW LIMITER BLEED SIDES UNDEFINED:", " NODE - P1      BLEED SIDES -X  "}},
        {"limiter with default gap",
         with([](Record& r) { r.rupture = "BC_LIM"; r.limiter = "YES"; r.limiterArea = 5e4; r.bleed = "SS"; }), 0, 1104,
         {"", " WARNING 1103: INPUT", " FOR RUPTURE TYPE BC_LIM WITH FLOW LIMITER",
          " PIPE ENDS GAP IS APPLIED AS DEFAULT VALUE:", " NODE - P1       B_gap =      30.0 mm", "",
          " WARNING 1104: INPUT", " FOR RUPTURE TYPE BC_LIM WITH FLOW LIMITER",
          " RUPTURE AREA IS RECALCULATED BY THE GAP VALUE:", " NODE - P1       A=   59376.2 mm^2"}},
        {"limiter exit larger than the rupture",
         with([](Record& r) { r.rupture = "BC_LIM"; r.limiter = "YES"; r.limiterArea = 6e4; r.bleed = "BS"; }), 512,
         1104, {"", " !ERROR 512: INPUT", " AREA OF THE FLOW LIMITER EXIT IS TOO LARGE:", " NODE - P1       A_lim =   60000.0 mm^2"}},
        {"limiter, small pipe: the default gap is too large",
         with([](Record& r) { r.d = 130; r.s = 10; r.area = 0; r.rupture = "BC_LIM"; r.limiter = "YES";
                              r.limiterArea = 5000; r.bleed = "SS"; }),
         513, 1104,
         {"", " !ERROR 513: INPUT", " FOR CIRCUMFERENTIAL BREAK LIMITED W/O FLOW LIMITER", " PIPE ENDS GAP IS TOO LARGE:",
          " NODE- P1       B_gap =      30.0 mm"}},
        {"BC_LIM without limiter, default gap", with([](Record& r) { r.rupture = "BC_LIM"; }), 0, 1105,
         {"", " WARNING 1105: INPUT", " FOR RUPTURE TYPE BC_LIM WITHOUT FLOW LIMITER",
          " RUPTURE AREA IS RECALCULATED BY THE GAP VALUE:", " NODE - P1       A=  263944.3 mm^2"}},
        {"target too close", with([](Record& r) { r.target = 100; }), 514, 0,
         {"", " !ERROR 514: INPUT", " DISTANCE FROM RUPTURE TO TARGET INVALID:", " NODE - P1       L_trg =     100.0 mm",
          " MINIMUM ALLOWABLE DISTANCE -     585.8 mm"}},
        {"target at the minimum", with([](Record& r) { r.target = 580.0; }), 0, 0, kHeading},
        {"phase", with([](Record& r) { r.phase = "XX"; }), 515, 0,
         {"", " !ERROR 515: INPUT", " INVALID DEFINITION OF MEDIUM PHASE:", " NODE - P1      PHASE =XX"}},
        {"pressure", with([](Record& r) { r.pressure = 21; }), 516, 0,
         {"", " !ERROR 516: INPUT", " PRESSURE VALUE OUT OF LIMITS:", " NODE - P1       ABSOLUTE PRESSURE =    21.101 MPa",
          " ALLOWABLE EXCESSIVE PRESSURE LIMITS 0.10 MPa ... 20.0 MPa"}},
        {"temperature", with([](Record& r) { r.temperature = 601; }), 517, 0,
         {"", " !ERROR 517: INPUT", " TEMPERATURE VALUE OUT OF LIMITS:", " NODE - P1       TEMPERATURE =     601.0 C",
          " ALLOWABLE TEMPERATURE LIMITS 0.1 C ... 600.0 C"}},
        {"boiling water at 150 C and 0.3 MPa",
         with([](Record& r) { r.name = "W1"; r.phase = "WT"; r.pressure = 0.3; r.temperature = 150; }), 518, 0,
         {"", " !ERROR 518: INPUT", " MEDIUM PHASE AND PRESSURE/TEMPERATURE ARE IN CONFLICT:",
          " NODE - W1      P =     0.300 MPa, T =     150.0 C", " PHASE - WATER", " IF EXCESSIVE PRESSURE =     0.300 MPa",
          " TEMPERATURE SHOULD BE LESS THAN     142.7 C", " IF TEMPERATURE =     150.0 C",
          " EXCESSIVE PRESSURE SHOULD BE GREATER THAN     0.375 MPa"}},
        {"wet steam", with([](Record& r) { r.temperature = 250; }), 518, 0, {}},
        {"water above the saturation line", with([](Record& r) { r.phase = "WT"; r.pressure = 20; r.temperature = 360; }),
         4001, 0, {}},
    };
    for (const Case& c : cases) {
        const CheckOutcome outcome = check(c.record.text());
        EXPECT_EQ(outcome.error, c.error) << c.name;
        EXPECT_EQ(outcome.warning, c.warning) << c.name;
        if (!c.block.empty()) {
            EXPECT_EQ(tail(outcome.lines, c.block.size()), c.block) << c.name;
        }
    }
}

TEST(NodeRecordCheck, RussianBlocks) {
    const CheckOutcome pamb = check("P1", 1);
    EXPECT_EQ(pamb.error, 519);
    EXPECT_EQ(pamb.lines, (std::vector<std::string>{"", " ОШИБКИ И ПРЕДУПРЕЖДЕНИЯ ПРИ ВВОДЕ ИСХОДНЫХ ДАННЫХ",
                                                    " !ОШИБКА 519: ИСХОДНЫЕ ДАННЫЕ", " НЕДОПУСТИМОЕ НАРУЖНОЕ ДАВЛЕНИЕ:",
                                                    " УЗЕЛ - P1       Pamb =       0.0 МПа"}));
    const CheckOutcome steam =
        check(with([](Record& r) { r.pressure = 18; r.temperature = 330; }).text(), 1);  // 330 C is below Tsat
    EXPECT_EQ(steam.error, 518);
    ASSERT_GE(steam.lines.size(), 9u);
    EXPECT_EQ(tail(steam.lines, 6),
              (std::vector<std::string>{" УЗЕЛ - P1      P =    18.000 МПа, T =     330.0 С", " ФАЗОВОЕ СОСТОЯНИЕ - ПАР",
                                        " ЕСЛИ ИЗБЫТОЧНОЕ ДАВЛЕНИЕ =    18.000 MПа",
                                        " ТЕМПЕРАТУРА ДОЛЖНА БЫТЬ БОЛЕЕ     358.5 C", " ЕСЛИ ТЕМПЕРАТУРА =     330.0 C",
                                        " ИЗБЫТОЧНОЕ ДАВЛЕНИЕ ДОЛЖНО БЫТЬ МЕНЕЕ    12.757 MПа"}));
}

TEST(NodeRecordCheck, FileLevelCodesAndSilentLanguage) {
    CaseFolder folder;
    std::int32_t language = 0;
    std::int32_t error = -1;
    std::int32_t warning = -1;
    const std::string missing = folder.file("absent.tmp").string();
    ERRORINPUT(missing.data(), static_cast<std::int32_t>(missing.size()), &language, &error, &warning);
    EXPECT_EQ(error, 402);
    EXPECT_EQ(warning, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.file("absent.ERR")));
    const std::string noDot = folder.file("nodot").string();
    writeFile(noDot, "P1");
    ERRORINPUT(noDot.data(), static_cast<std::int32_t>(noDot.size()), &language, &error, &warning);
    EXPECT_EQ(error, 401);

    const CheckOutcome badType = check("P1 0.1013 630 25 10000 2.5 ST");
    EXPECT_EQ(badType.error, 403);
    ASSERT_EQ(badType.lines.size(), 2u);
    EXPECT_EQ(badType.lines[0], " !ERROR 403:");
    EXPECT_EQ(badType.lines[1].substr(0, 16), " TEMPORARY FILE ");
    EXPECT_EQ(badType.lines[1].substr(badType.lines[1].size() - 24), "/halvo_calc7.tmp INVALID");

    const CheckOutcome silent = check(with([](Record& r) { r.area = 0; r.s = 315; }).text(), 2);
    EXPECT_EQ(silent.error, 503);
    EXPECT_TRUE(silent.lines.empty());
}

TEST(NodeRecordCheck, LeavesNoUnitOpenForTheNextRun) {
    CaseFolder folder;
    const CheckOutcome first = check(with([](Record& r) { r.temperature = 250; }).text());
    ASSERT_EQ(first.error, 518);
    writeFile(folder.file("case.dat"), "0\r\n");
    EXPECT_EQ(runCase(folder.file("case.dat").string()), 0);
    const std::vector<std::string> err = readLines(folder.file("case.ERR"));
    ASSERT_FALSE(err.empty());
    EXPECT_EQ(err.back(), " RUNTIME ERRORS");
}

}  // namespace
}  // namespace halvo::testing
