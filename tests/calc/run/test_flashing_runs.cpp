// Hot water that may flash in the rupture: the seed bands and acceptance
// limits of the solution loop, and whole nodes through the exported entry,
// each with the path it takes (an accepted two-phase solve or the fallback to
// the noncompressible solution).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "calc/properties/water_steam_prop.h"
#include "calc/run/flashing_loop.h"
#include "calc/run/flashing_seeds.h"
#include "run_case.h"

namespace halvo::run {
namespace {

using flashing::single;

double above(double x) { return std::nextafter(x, 2.0 * x + 1.0); }
double below(double x) { return std::nextafter(x, -1.0); }

TEST(FlashingSeeds, BandEdgesOfTheVapourFractionAndExponentSeeds) {
    struct Case {
        double argument, seed;
    };
    const Case fractions[] = {
        {1e-6, single(0.8f)},          {0.5, single(0.8f)},          {above(0.5), 0.75},
        {single(0.6f), 0.75},          {above(single(0.6f)), single(0.7f)}, {single(0.7f), single(0.7f)},
        {above(single(0.7f)), single(0.6f)}, {single(0.8f), single(0.6f)}, {above(single(0.8f)), 0.5},
        {single(0.9f), 0.5},           {above(single(0.9f)), single(0.35f)}, {single(0.95f), single(0.35f)},
    };
    for (const Case& c : fractions) EXPECT_EQ(flashing::vapourFractionSeed(c.argument), c.seed) << c.argument;
    const Case exponents[] = {
        {single(0.8f), single(1.6f)},  {0.75, single(1.6f)},         {single(0.7f), single(1.6f)},
        {below(single(0.7f)), single(2.2f)}, {0.5, single(2.2f)},    {below(0.5), single(2.8f)},
        {single(0.35f), single(2.8f)}, {single(0.3f), single(2.8f)}, {below(single(0.3f)), 4.0},
        {single(0.2f), 4.0},           {below(single(0.2f)), 5.0},   {single(0.15f), 5.0},
    };
    for (const Case& c : exponents) EXPECT_EQ(flashing::exponentSeed(c.argument), c.seed) << c.argument;
    // Every vapour fraction seed has its exponent band.
    for (const flashing::MarginBand& band : flashing::kVapourFractionSeeds)
        EXPECT_GE(band.vapourFraction, flashing::kExponentSeeds[2].lower);
}

TEST(FlashingSeeds, AcceptanceLimitsOfTheSolves) {
    const numkit::KitStatus clean{0, 0}, warning{3, 1}, fatal{4, 1}, aborted{4, 4}, terminal{5, 1};
    struct ExponentCase {
        numkit::KitStatus status;
        double x;
        bool accepted;
    };
    const ExponentCase exponents[] = {
        {clean, single(1.29f), false}, {clean, above(single(1.29f)), true}, {clean, 1.29, true},
        {clean, below(10.0), true},    {clean, 10.0, false},                {warning, 2.0, false},
        {fatal, 2.0, false},
    };
    for (const ExponentCase& c : exponents)
        EXPECT_EQ(flashing::exponentAccepted(c.status, c.x), c.accepted) << c.x << " " << c.status.type;

    struct SolveCase {
        numkit::KitStatus status;
        double fnorm, kcrMix, beta;
        bool accepted;
    };
    const SolveCase solves[] = {
        {clean, 1e-6, 1.5, 0.5, true},         {clean, above(1e-6), 1.5, 0.5, false},
        {warning, 1e-8, 1.5, 0.5, true},       {fatal, 1e-8, 1.5, 0.5, false},
        {aborted, 1e-8, 1.5, 0.5, false},      {terminal, 1e-8, 1.5, 0.5, false},
        {clean, 1e-8, 1.2, 0.5, false},        {clean, 1e-8, above(1.2), 0.5, true},
        {clean, 1e-8, 10.0, 0.5, false},       {clean, 1e-8, below(10.0), 0.5, true},
        {clean, 1e-8, 1.5, 0.001, false},      {clean, 1e-8, 1.5, above(0.001), true},
        {clean, 1e-8, 1.5, 1.0, false},        {clean, NAN, 1.5, 0.5, false},
    };
    for (const SolveCase& c : solves)
        EXPECT_EQ(flashing::solveAccepted(c.status, c.fnorm, c.kcrMix, c.beta), c.accepted)
            << c.fnorm << " " << c.kcrMix << " " << c.beta << " " << c.status.type;

    struct RangeCase {
        double kcrMix, beta;
        bool inRange;
    };
    const RangeCase ranges[] = {
        // Between 1.2 and single-precision 1.2: passes the search, fails here.
        {above(1.2), 0.5, false}, {single(1.2f), 0.5, true}, {10.0, 0.5, true}, {above(10.0), 0.5, false},
        {1.5, 0.0, true},         {1.5, below(0.0), false},  {1.5, 1.0, true},  {1.5, above(1.0), false},
    };
    for (const RangeCase& c : ranges)
        EXPECT_EQ(flashing::inRange(c.kcrMix, c.beta), c.inRange) << c.kcrMix << " " << c.beta;
}

TEST(FlashingSeeds, CriticalPressureGuessByPipeLength) {
    const double p0 = 7.0e6, eps = 0.55;
    EXPECT_EQ(flashing::criticalPressureGuess(p0, eps, 3.0), p0 * eps);
    EXPECT_EQ(flashing::criticalPressureGuess(p0, eps, 10.0), p0 * eps);
    EXPECT_NEAR(flashing::criticalPressureGuess(p0, eps, 180.0), p0 * eps * (1.0 - 0.3 * 170.0 / 350.0), 1.0);
    EXPECT_NEAR(flashing::criticalPressureGuess(p0, eps, below(350.0)), p0 * eps * (1.0 - 0.3 * 340.0 / 350.0), 1.0);
    EXPECT_EQ(flashing::criticalPressureGuess(p0, eps, 350.0), single(0.7f) * p0 * eps);
    EXPECT_EQ(flashing::criticalPressureGuess(p0, eps, 2000.0), single(0.7f) * p0 * eps);
}

// ---- Whole nodes -----------------------------------------------------------

constexpr double kPi = 3.1415998935699463;
constexpr double kMm = 0.0010000000474974513;
constexpr double kMm2 = 9.999999974752427e-07;
constexpr double kPamb = 0.1013e6;
constexpr double kDiameter = 219.0, kWall = 12.0, kGap = 30.0, kLimiterArea = 5000.0;

struct Water {
    double rho, mu, psat, tsat, h;
};

Water waterAt(double p, double t) {
    double x = 0, g = 0, f = 0, v = 0, u = 0, s = 0, h = 0, cp = 0, cv = 0, w = 0, visc = 0, cond = 0, sigma = 0;
    int ierr = 0;
    properties::WATERSTEAMPROP(1, 21, x, p, t, g, f, v, u, s, h, cp, cv, w, 1, visc, cond, sigma, ierr, 0);
    Water water{1.0 / v, visc, 0.0, 0.0, h};
    double psat = 0.0, tt = t;
    properties::WATERSTEAMPROP(1, 1, x, psat, tt, g, f, v, u, s, h, cp, cv, w, 0, visc, cond, sigma, ierr, 0);
    water.psat = psat;
    EXPECT_EQ(ierr, 0);
    return water;
}

double saturationTemperature(double p) {
    double x = 0, t = 0, g = 0, f = 0, v = 0, u = 0, s = 0, h = 0, cp = 0, cv = 0, w = 0, visc = 0, cond = 0, sigma = 0;
    int ierr = 0;
    properties::WATERSTEAMPROP(2, 2, x, p, t, g, f, v, u, s, h, cp, cv, w, 0, visc, cond, sigma, ierr, 0);
    EXPECT_EQ(ierr, 0);
    return t;
}

// Noncompressible water from the stagnation state to the ambient pressure:
// friction, 0.2 per bend, 1.2 on the rupture opening ahead of a limiter and
// the exit velocity head; returns the pipe velocity.
double bernoulliPipeVelocity(double lengthMm, double p0, const Water& water, double openingRatio, double exitRatio) {
    const double dint = (kDiameter - 2.0 * kWall) * kMm;
    double u = 10.0;
    for (int i = 0; i < 200; ++i) {
        const double lambda = 0.11f * std::pow(8e-5 / dint + 68.0 / (u * dint * water.rho / water.mu), 0.25);
        const double losses = lambda * lengthMm * kMm / dint + 1.2f * openingRatio * openingRatio + exitRatio * exitRatio;
        u = std::sqrt(2.0 * (p0 - kPamb) / water.rho / losses);
    }
    return u;
}

enum class Path { Accepted, Fallback };

// How far below saturation the water is: 1 K; subcooled to a flashing margin
// DPFLASH of about 0.75; far subcooled to about 0.89.
enum class Subcooling { Saturated, Subcooled, FarSubcooled };

struct NodeCase {
    const char* name;
    double pressure;  // MPa gauge
    Subcooling subcooling;
    bool longPipe;  // L/D 307, else 5
    bool limiter;   // one 5000 mm2 limiter exit
    Path path;
};

// Near saturation the grid of starts finds the two-phase root. Subcooled
// water flashes at a larger exponent and flow, found by the further starts
// beyond the grid. Far subcooled water that reaches the exit with little
// friction (short pipes, small limiter exits) keeps its pressure so high that
// the two-phase system has no acceptable root.
constexpr Subcooling kSat = Subcooling::Saturated, kSub = Subcooling::Subcooled, kFar = Subcooling::FarSubcooled;
const NodeCase kNodeCases[] = {
    {"SA2SN", 2.0, kSat, false, false, Path::Accepted},   {"SA2SY", 2.0, kSat, false, true, Path::Accepted},
    {"SA2LN", 2.0, kSat, true, false, Path::Accepted},    {"SA2LY", 2.0, kSat, true, true, Path::Accepted},
    {"SU2SN", 2.0, kSub, false, false, Path::Accepted},   {"SU2SY", 2.0, kSub, false, true, Path::Accepted},
    {"SU2LN", 2.0, kSub, true, false, Path::Accepted},    {"SU2LY", 2.0, kSub, true, true, Path::Accepted},
    {"FS2SN", 2.0, kFar, false, false, Path::Fallback},   {"FS2SY", 2.0, kFar, false, true, Path::Fallback},
    {"FS2LY", 2.0, kFar, true, true, Path::Fallback},
    {"SA7SN", 7.0, kSat, false, false, Path::Accepted},   {"SA7SY", 7.0, kSat, false, true, Path::Accepted},
    {"SA7LN", 7.0, kSat, true, false, Path::Accepted},    {"SA7LY", 7.0, kSat, true, true, Path::Accepted},
    {"SU7SN", 7.0, kSub, false, false, Path::Accepted},   {"SU7SY", 7.0, kSub, false, true, Path::Accepted},
    {"SU7LN", 7.0, kSub, true, false, Path::Accepted},    {"SU7LY", 7.0, kSub, true, true, Path::Accepted},
    {"FS7SN", 7.0, kFar, false, false, Path::Fallback},   {"FS7SY", 7.0, kFar, false, true, Path::Fallback},
    {"FS7LY", 7.0, kFar, true, true, Path::Fallback},
    {"SA15SN", 15.5, kSat, false, false, Path::Accepted}, {"SA15SY", 15.5, kSat, false, true, Path::Accepted},
    {"SA15LN", 15.5, kSat, true, false, Path::Accepted},  {"SA15LY", 15.5, kSat, true, true, Path::Accepted},
    {"SU15SN", 15.5, kSub, false, false, Path::Accepted}, {"SU15SY", 15.5, kSub, false, true, Path::Accepted},
    {"SU15LN", 15.5, kSub, true, false, Path::Accepted},  {"SU15LY", 15.5, kSub, true, true, Path::Accepted},
    {"FS15SN", 15.5, kFar, false, false, Path::Fallback}, {"FS15SY", 15.5, kFar, false, true, Path::Fallback},
    {"FS15LY", 15.5, kFar, true, true, Path::Fallback},
};

double temperatureOf(const NodeCase& c) {
    switch (c.subcooling) {
        case Subcooling::Saturated: return std::floor(saturationTemperature(c.pressure * 1e6 + kPamb) - 1.0);
        case Subcooling::Subcooled: return c.pressure == 2.0 ? 154.0 : c.pressure == 7.0 ? 207.0 : 249.0;
        case Subcooling::FarSubcooled: break;
    }
    return c.pressure == 2.0 ? 126.0 : c.pressure == 7.0 ? 171.0 : 206.0;
}

struct Thrust {
    double coefficient, flowRate, velocity, presCSt, timeSS, areaC;  // as in the results file (MPa, mm2)
};

// The flashing lines of a node in the listing and its outflow row after them.
struct FlashingBlock {
    bool notConverged = false;
    std::string title, row, bleedRow;
};

struct RunOutput {
    int code = -1;
    std::vector<Thrust> thrust;
    std::map<std::string, double> listedFlowRate;  // the listing's JET THRUST table, kg/s to 0.001
    std::map<std::string, FlashingBlock> blocks;
    std::vector<std::string> errors;
    std::vector<std::string> listing;
};

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

RunOutput runNodes(const std::vector<std::string>& records) {
    testing::CaseFolder folder;
    testing::writeFile(folder.file("case.dat"), testing::inputFile(static_cast<int>(records.size()), records));
    RunOutput out;
    ::testing::internal::CaptureStdout();
    out.code = testing::runCase(folder.file("case.dat").string());
    ::testing::internal::GetCapturedStdout();
    const std::vector<std::string> res = testing::readLines(folder.file("case.RES"));
    for (std::size_t i = 0; i + 1 < res.size(); ++i) {
        if (res[i] != " TableThrust") continue;
        auto value = [&](int j) { return std::stod(res[i + 1].substr(24 + 12 * static_cast<std::size_t>(j), 12)); };
        out.thrust.push_back({value(1), value(6), value(5), value(4), value(7), value(0)});
    }
    const std::vector<std::string> lis = testing::readLines(folder.file("case.LIS"));
    for (std::size_t i = 2; i + 2 < lis.size(); ++i) {
        if (lis[i] != "    NODE   DPFLASH    BETACR  STMDRYCR  ISENTRCR K1_it K2_it") continue;
        FlashingBlock block{lis[i - 2] == " !!! SOLUTION FOR FLASHING WATER MODEL DOES NOT CONVERGE !!!", lis[i - 1],
                            lis[i + 1], lis[i + 2]};
        out.blocks[trimmed(lis[i + 1].substr(0, 8))] = block;
    }
    const auto thrustTable = std::find(lis.begin(), lis.end(), "JET THRUST");
    for (auto line = thrustTable + std::min<std::ptrdiff_t>(3, lis.end() - thrustTable);
         line != lis.end() && !line->empty(); ++line) {
        std::istringstream row(*line);
        std::string name, rupture;
        double areaC = 0, coefficient = 0, thrust = 0, presC = 0, presCSt = 0, velocity = 0, flowRate = 0;
        row >> name >> rupture >> areaC >> coefficient >> thrust >> presC >> presCSt >> velocity >> flowRate;
        out.listedFlowRate[name] = flowRate;
    }
    out.errors = testing::readLines(folder.file("case.ERR"));
    out.listing = lis;
    return out;
}

TEST(FlashingRuns, HotWaterNodesTakeTheTwoPhaseSolveOrFallBack) {
    std::vector<std::string> records;
    for (const NodeCase& c : kNodeCases)
        records.push_back(testing::nodeRecord(c.name, kPamb * 1e-6, kDiameter, kWall, c.longPipe ? 60000 : 1000, 0,
                                              "WT", c.pressure, temperatureOf(c), c.limiter ? "BC_LIM" : "BC_UNLIM",
                                              0, c.limiter ? "YES" : "NO", c.limiter ? kLimiterArea : 0,
                                              c.limiter ? kGap : 0, c.limiter ? "SS" : "0", 0));
    const RunOutput out = runNodes(records);
    ASSERT_EQ(out.code, 0);
    ASSERT_EQ(out.thrust.size(), std::size(kNodeCases));
    ASSERT_EQ(out.blocks.size(), std::size(kNodeCases));
    // A fallback is no error: every node's stage ends without one.
    for (const std::string& line : out.errors) EXPECT_EQ(line.find("!ERROR"), std::string::npos) << line;

    const double a1 = kPi * 0.25 * (kDiameter - 2.0 * kWall) * (kDiameter - 2.0 * kWall) * kMm2;
    std::map<std::string, double> coefficients;
    for (std::size_t i = 0; i < std::size(kNodeCases); ++i) {
        const NodeCase& c = kNodeCases[i];
        SCOPED_TRACE(c.name);
        const Thrust& t = out.thrust[i];
        const FlashingBlock& block = out.blocks.at(c.name);
        const double p0 = c.pressure * 1e6 + kPamb;
        const Water water = waterAt(p0, temperatureOf(c));
        const double exitArea = c.limiter ? kLimiterArea * kMm2 : a1;
        const double opening = c.limiter ? a1 / (kPi * kDiameter * kMm * kGap * kMm) : 0.0;
        const double lengthMm = c.longPipe ? 60000.0 : 1000.0;
        const double u1 = bernoulliPipeVelocity(lengthMm, p0, water, opening, a1 / exitArea);
        const double bernoulliFlow = water.rho * u1 * a1;
        const double emptyingTime = a1 * lengthMm * kMm * water.rho / t.flowRate;
        coefficients[c.name] = t.coefficient;

        // The listing: the block before the node's row, 60 characters, DPFLASH as computed here.
        EXPECT_EQ(block.row.size(), 60u);
        EXPECT_EQ(block.bleedRow.substr(0, 8), block.row.substr(0, 8));
        EXPECT_NEAR(std::stod(block.row.substr(8, 10)), (p0 - water.psat) / p0, 0.0006);
        const double beta = std::stod(block.row.substr(18, 10));
        const double kcrMix = std::stod(block.row.substr(38, 10));
        const int k1 = std::stoi(block.row.substr(48, 6));
        const int k2 = std::stoi(block.row.substr(54, 6));
        const double fnorm = std::stod(block.bleedRow.substr(256, 10));

        if (c.path == Path::Accepted) {
            EXPECT_FALSE(block.notConverged);
            EXPECT_EQ(block.title, "< FLASHING WATER PARAMETERS >");
            EXPECT_GE(k1, 1);
            EXPECT_GE(k2, 1);
            EXPECT_GT(beta, 0.001);
            EXPECT_LT(beta, 1.0);
            EXPECT_GT(kcrMix, 1.2);
            EXPECT_LT(fnorm, 1e-6);
            // Choked two-phase: less flow than liquid would give, an exit
            // pressure above ambient, and the steady thrust after one emptying time.
            EXPECT_LT(t.flowRate, 0.9 * bernoulliFlow);
            EXPECT_GT(t.presCSt, 1.5 * kPamb * 1e-6);
            EXPECT_NEAR(t.timeSS, emptyingTime, 0.01 * emptyingTime);
            if (!c.longPipe || c.limiter) {
                // The more subcooled, the denser the exit mixture and the
                // larger the thrust coefficient.
                const bool saturated = c.subcooling == Subcooling::Saturated;
                EXPECT_GT(t.coefficient, saturated ? 1.2 : 1.3);
                EXPECT_LT(t.coefficient, saturated ? 1.3 : 1.5);
            } else {  // friction of the long full-bore pipe
                EXPECT_GT(t.coefficient, 0.6);
                EXPECT_LT(t.coefficient, 1.1);
            }
        } else {
            EXPECT_TRUE(block.notConverged);
            // The message shows the seed fraction of DPFLASH 0.8-0.9, not the last failed solve.
            const std::string message =
                "< FLASHING WATER PARAMETERS >! Calculated BetaCr or KcrMix are out of range !"
                "- flow in the rupture is treated as noncompressible ! BetaCr =  0.5000D+00 KcrMix = ";
            ASSERT_EQ(block.title.size(), message.size() + 12);
            EXPECT_EQ(block.title.substr(0, message.size()), message);
            std::string exponentText = block.title.substr(message.size());
            exponentText[exponentText.find('D')] = 'E';
            const double messageExponent = std::stod(exponentText);
            EXPECT_GT(messageExponent, 1.29);
            EXPECT_LT(messageExponent, 10.0);
            EXPECT_EQ(block.row.substr(18), "     0.000     0.000     0.000     0     0");
            EXPECT_EQ(fnorm, 0.0);
            // The noncompressible solution: Bernoulli flow, ambient exit
            // pressure, twice the emptying time.
            EXPECT_NEAR(t.flowRate, bernoulliFlow, 0.005 * bernoulliFlow);
            EXPECT_NEAR(t.presCSt, kPamb * 1e-6, 0.0005);  // printed to 0.001 MPa
            const double coefficient = bernoulliFlow * (u1 * a1 / exitArea) / (p0 * exitArea);
            EXPECT_NEAR(t.coefficient, coefficient, 0.005 * coefficient);
            EXPECT_NEAR(t.timeSS, 2.0 * emptyingTime, 0.01 * emptyingTime);
        }
    }
    // Friction of the long full-bore pipe lowers the two-phase thrust.
    for (const char* p : {"2", "7", "15"})
        EXPECT_LT(coefficients[std::string("SA") + p + "LN"], coefficients[std::string("SA") + p + "SN"]) << p;
}

// Subcooled water through a full-bore break: at 7 MPa through a pipe of L/D
// 25 over 218-248 degC, and at 15.5 MPa and 250 degC over L/D 60-90. The
// seed exponent puts every start of the grid on the subcooled side of the
// exit state, where some trial points have a residual that is not a number;
// in the colder part and at every L/D the root lies beyond the grid (more
// flow, a larger exponent) and the further starts find it. The two-phase
// solution holds at every point, the steps of the sweeps included at which a
// search of the grid alone fell back between converged neighbours, and the
// flow falls smoothly (the noncompressible fallback gives 55-80 % more).
TEST(FlashingRuns, TwoPhaseSolutionAlongSubcooledSweeps) {
    struct Sweep {
        const char* prefix;
        double pressure, lengthMm, temperature;  // the one varied given as 0
        double from, to, step;
        std::vector<double> alsoAt;  // points where the grid alone fell back
        double lowestSlope, highestSlope;  // of the flow, kg/s per degC or per unit L/D
    };
    const Sweep sweeps[] = {
        {"T", 7.0, 4975.0, 0.0, 218.0, 248.0, 0.5,
         {231.7, 231.8, 232.1, 232.4, 232.7, 232.9, 233.1, 233.3, 233.6, 233.9, 234.1, 235.3, 237.7, 237.8, 238.3,
          238.4, 238.6, 239.3, 239.4},
         -24.0, -16.0},
        {"L", 15.5, 0.0, 250.0, 60.0, 90.0, 1.0,
         {65.25, 65.5, 71.75, 72.25, 74.25, 74.75, 75.25, 75.5, 76.75, 78.5, 79.25, 79.5, 80.25, 80.5, 81.5, 83.25,
          83.75, 87.75, 88.25},
         -11.0, -7.0},
    };
    for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(sweep.prefix);
        std::vector<double> points = sweep.alsoAt;
        for (double x = sweep.from; x <= sweep.to + 1e-9; x += sweep.step) points.push_back(x);
        std::sort(points.begin(), points.end());
        std::vector<std::string> records, names;
        for (std::size_t i = 0; i < points.size(); ++i) {
            names.push_back(sweep.prefix + std::to_string(i));
            const double length = sweep.lengthMm > 0.0 ? sweep.lengthMm : points[i] * 199.0;
            const double temperature = sweep.temperature > 0.0 ? sweep.temperature : points[i];
            records.push_back(testing::nodeRecord(names.back(), 0.1013, 219, 10, length, 0, "WT", sweep.pressure,
                                                  temperature, "BL", 31102.6, "NO", 0, 0, "0", 0));
        }
        const RunOutput out = runNodes(records);
        ASSERT_EQ(out.code, 0);
        for (std::size_t i = 0; i < points.size(); ++i) {
            SCOPED_TRACE(points[i]);
            const FlashingBlock& block = out.blocks.at(names[i]);
            EXPECT_FALSE(block.notConverged);
            EXPECT_GE(std::stoi(block.row.substr(48, 6)), 1);
            if (i == 0) continue;
            const double slope = (out.listedFlowRate.at(names[i]) - out.listedFlowRate.at(names[i - 1])) /
                                 (points[i] - points[i - 1]);
            EXPECT_GT(slope, sweep.lowestSlope);
            EXPECT_LT(slope, sweep.highestSlope);
        }
    }
}

// The two-phase root of an independent solution of the system at 226 degC
// (7 MPa, L/D 25): outside the grid of starts, found by the further starts.
TEST(FlashingRuns, RootBeyondTheGridOfStarts) {
    const RunOutput out = runNodes(
        {testing::nodeRecord("T226", 0.1013, 219, 10, 4975, 0, "WT", 7.0, 226.0, "BL", 31102.6, "NO", 0, 0, "0", 0)});
    ASSERT_EQ(out.code, 0);
    const FlashingBlock& block = out.blocks.at("T226");
    EXPECT_FALSE(block.notConverged);
    EXPECT_GT(std::stoi(block.row.substr(48, 6)), 20);  // a flow factor above 1.5
    EXPECT_NEAR(std::stod(block.row.substr(18, 10)), 0.340, 0.0005);  // BETACR
    EXPECT_NEAR(std::stod(block.row.substr(38, 10)), 2.609, 0.002);   // KcrMix
    EXPECT_NEAR(out.listedFlowRate.at("T226"), 1842.1, 0.5);
}

// Water far below saturation whose root has an exponent of 5-10 and little
// vapour, beyond every start of the grid and the further starts: the held
// fraction's start finds it. Along the temperature of a limiter node at
// 20 MPa and the length of a full-bore break at 15.5 MPa, points that fell
// back (with 25-30 % more flow) lie between converged neighbours; every point
// now takes the two-phase solution, the flow falls smoothly with the
// temperature, and never rises with the length.
TEST(FlashingRuns, TwoPhaseSolutionWhereTheRootLiesBeyondTheFurtherStarts) {
    struct Sweep {
        const char* prefix;
        std::vector<double> points;  // degC or L/D; those that fell back and their neighbours
        double lowestSlope, highestSlope;  // of the flow, kg/s per degC or per unit L/D
    };
    const Sweep sweeps[] = {
        {"T",
         {251.9, 252.0, 252.1, 252.2, 253.6, 253.7, 253.9},
         -8.0, -3.0},
        {"L",
         {3.0, 3.122, 3.367, 4.0, 9.5, 9.6623, 9.6633, 10.0, 20.0},
         -40.0, -5.0},
    };
    for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(sweep.prefix);
        std::vector<std::string> records, names;
        for (std::size_t i = 0; i < sweep.points.size(); ++i) {
            names.push_back(sweep.prefix + std::to_string(i));
            const double x = sweep.points[i];
            records.push_back(sweep.prefix[0] == 'T'
                                  ? testing::nodeRecord(names.back(), 0.1013, 219, 10, 1990, 0, "WT", 20, x, "BC_LIM",
                                                        20640.3, "YES", 10000, 30, "SS", 0)
                                  : testing::nodeRecord(names.back(), 0.1013, 219, 10, x * 199.0, 0, "WT", 15.5,
                                                        245.32, "BL", 31102.6, "NO", 0, 0, "0", 0));
        }
        const RunOutput out = runNodes(records);
        ASSERT_EQ(out.code, 0);
        for (std::size_t i = 0; i < records.size(); ++i) {
            SCOPED_TRACE(records[i]);
            const FlashingBlock& block = out.blocks.at(names[i]);
            EXPECT_FALSE(block.notConverged);
            EXPECT_GE(std::stoi(block.row.substr(48, 6)), 1);
            if (i == 0) continue;
            const double step = out.listedFlowRate.at(names[i]) - out.listedFlowRate.at(names[i - 1]);
            const double slope = step / (sweep.points[i] - sweep.points[i - 1]);
            EXPECT_GT(slope, sweep.lowestSlope);
            EXPECT_LT(slope, sweep.highestSlope);
        }
    }
}

// One node for each set of starts, accepted at that set (the listing gives
// its rounds) because every start before it failed: the grid; the further
// flow rounds 21-30 and 31-40 at the seed exponent; the exponent starts 2.0,
// 2.5, 3.0 and 3.5; the held fraction, listed as flow round 41, bracketed
// between vapour fraction rounds 1 and 2 and, for the coldest water whose
// root still has an exponent below 10 (a vapour fraction of 0.094, under
// round 1's 0.095), between rounds 0 and 1. A node whose root has an
// exponent above 10 falls back although the held fraction's start reaches
// that root. Full-bore breaks at L/D 3 and limiter nodes at 20 and 20.89 MPa.
TEST(FlashingRuns, EachSetOfStartsHasANodeThatNeedsIt) {
    struct Case {
        const char* name;
        double pressure, temperature;
        double limiterLength;  // mm, of a limiter node; 0: the full-bore break
        int K1_it, K2_it;
        double BETACR, KcrMix, flowRate;
    };
    const Case cases[] = {
        {"GRID", 2.0, 173.0, 0, 5, 1, 0.398, 2.494, 1032.820},
        {"FLOW28", 2.0, 138.0, 0, 28, 2, 0.128, 8.838, 1530.562},
        {"FLOW38", 2.0, 139.0, 0, 38, 2, 0.131, 8.527, 1521.479},
        {"EXP2.0", 2.0, 146.0, 0, 40, 2, 0.156, 6.634, 1452.667},
        {"EXP2.5", 2.0, 145.0, 0, 28, 1, 0.152, 6.877, 1463.110},
        {"EXP3.0", 2.0, 147.0, 0, 27, 4, 0.160, 6.400, 1441.994},
        {"EXP3.5", 15.5, 255.0, 0, 33, 6, 0.159, 4.739, 3518.851},
        {"HELD", 20.0, 252.1, 1990, 41, 2, 0.130, 6.002, 1266.7},
        {"HELD0", 20.89, 229.5, 4975, 41, 1, 0.094, 9.957, 1399.307},
        {"FALL", 15.5, 221.0, 0, 0, 0, 0.0, 0.0, 4935.399},
    };
    std::vector<std::string> records;
    for (const Case& c : cases)
        records.push_back(c.limiterLength > 0.0
                              ? testing::nodeRecord(c.name, 0.1013, 219, 10, c.limiterLength, 0, "WT", c.pressure,
                                                    c.temperature, "BC_LIM", 20640.3, "YES", 10000, 30, "SS", 0)
                              : testing::nodeRecord(c.name, 0.1013, 219, 10, 597, 0, "WT", c.pressure, c.temperature,
                                                    "BL", 31102.6, "NO", 0, 0, "0", 0));
    const RunOutput out = runNodes(records);
    ASSERT_EQ(out.code, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FlashingBlock& block = out.blocks.at(c.name);
        EXPECT_EQ(block.notConverged, c.K1_it == 0);
        EXPECT_EQ(std::stoi(block.row.substr(48, 6)), c.K1_it);
        EXPECT_EQ(std::stoi(block.row.substr(54, 6)), c.K2_it);
        EXPECT_NEAR(std::stod(block.row.substr(18, 10)), c.BETACR, 0.0005);
        EXPECT_NEAR(std::stod(block.row.substr(38, 10)), c.KcrMix, 0.0005);
        EXPECT_NEAR(out.listedFlowRate.at(c.name), c.flowRate, 0.1);
    }
}

// Flashing water on long thin lines at low pressure, whose two-phase
// critical exit lies below ambient pressure (87 and 94 kPa): unlike a steam
// exit, the exit is the model's two-phase critical section, and the thrust
// keeps its pressure term, (PRES_C_ST - PAMB) x AREA_C + FLOWRATE x VEL_C
// (5-12 % below the momentum alone here), without the steam's note.
TEST(FlashingRuns, ATwoPhaseExitBelowAmbientKeepsItsPressureTerm) {
    const std::vector<std::string> records = {
        testing::nodeRecord("LOW87", 0.1013, 60.75831657, 4.56432925, 152687.0703, 0, "WT", 0.1168395283,
                            117.3967525, "BC_UNLIM", 0, "NO", 0, 0, "0", 0),
        testing::nodeRecord("LOW94", 0.1013, 26.01314577, 2.545763018, 19151.14213, 4, "WT", 0.1066633374,
                            114.2545332, "BL", 0, "NO", 0, 0, "0", 0),
    };
    const RunOutput out = runNodes(records);
    ASSERT_EQ(out.code, 0);
    ASSERT_EQ(out.thrust.size(), records.size());
    const double pressures[] = {0.1168395283e6 + kPamb, 0.1066633374e6 + kPamb};
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i]);
        const Thrust& t = out.thrust[i];
        EXPECT_FALSE(out.blocks.at(i == 0 ? "LOW87" : "LOW94").notConverged);
        const double exitStatic = t.presCSt * 1e6;
        ASSERT_LT(exitStatic, 0.95 * kPamb);
        const double area = t.areaC * 1e-6;
        const double momentum = t.flowRate * t.velocity;
        const double thrust = (exitStatic - kPamb) * area + momentum;
        const double coefficient = thrust / pressures[i] / area;
        EXPECT_NEAR(t.coefficient, coefficient, 0.015 * coefficient);
        EXPECT_LT(thrust, 0.96 * momentum);
    }
    for (const std::string& line : out.listing) EXPECT_EQ(line.find("BELOW AMBIENT"), std::string::npos) << line;
}

}  // namespace
}  // namespace halvo::run
