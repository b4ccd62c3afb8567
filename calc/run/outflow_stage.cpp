// The outflow stage of one node: medium, stagnation state, the outflow model
// by medium and flow limiter, its solve, the listing row values and the
// thrust results.

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "calc/models/agggf.h"
#include "calc/models/global_records.h"
#include "calc/models/isenexp.h"
#include "calc/models/outflow_constants.h"
#include "calc/models/property_call.h"
#include "calc/models/water_outflow.h"
#include "calc/numkit/kit_status.h"
#include "calc/numkit/zero_finder.h"
#include "calc/run/file_com.h"
#include "calc/run/flashing_listing.h"
#include "calc/run/flashing_loop.h"
#include "calc/textio/unit_table.h"
#include "calc/run/node_keywords.h"
#include "calc/run/outflow_codes.h"
#include "calc/run/stages.h"
#include "calc/run/steam_solve.h"
#include "calc/run/thrust_results.h"

namespace halvo::run {
namespace {

using models::FLOWCOM;
using models::kCelsiusOffset;
using models::PropertyState;
using models::waterSteam;

constexpr double kSuperheatMargin = 2.0;  // degC above saturation for superheated steam
constexpr double kMegaPascal = 1e6;
// Stagnation temperatures are compared with 373.0 K for water at 100 degC.
constexpr double kBoilingPointK = 373.0;
constexpr double kNoncompressibleMargin = static_cast<double>(0.95f);

// Seed factors of the steam models (single precision where so written).
constexpr double kSeedRatio = static_cast<double>(0.8f);
constexpr double kSeedSlenderness = 100.0;
constexpr double kSeedSmallOpeningShort = static_cast<double>(0.8f);
constexpr double kSeedSmallOpeningLong = static_cast<double>(0.6f);
constexpr double kSeedLargeOpeningShort = 0.5;
constexpr double kSeedLargeOpeningLong = static_cast<double>(0.2f);
constexpr double kSeedPipeEnd = static_cast<double>(0.9f);
// Friction factor of the incompressible water seed.
constexpr double kSeedFriction = static_cast<double>(0.023f);

enum class Medium { SuperheatedSteam, SaturatedSteam, Water };

void writeError(std::string_view text) { io::units().writeLine(kErrorUnit, text); }

// The listing lines ahead of the row of a limiter line whose rupture opening
// or pipe end (or both) is its critical section.
constexpr std::string_view kCriticalOpeningText =
    " !!! FLOW LIMITER EXITS ARE LARGER THAN THE RUPTURE OPENING CAN FEED -"
    " THE OPENING IS THE CRITICAL SECTION, G IS THE FLOW IT PASSES !!!";
constexpr std::string_view kCriticalPipeEndText =
    " !!! RUPTURE OPENING PASSES MORE THAN THE PIPE CAN FEED -"
    " THE PIPE END IS THE CRITICAL SECTION, G IS THE FLOW IT PASSES !!!";
constexpr std::string_view kCriticalOpeningAndPipeEndText =
    " !!! RUPTURE OPENING OF THE PIPE'S AREA FEEDS FLOW LIMITER EXITS THAT CAN PASS MORE -"
    " THE OPENING AND THE PIPE END ARE CRITICAL SECTIONS, G IS THE FLOW THEY PASS !!!";

void writeCriticalSection(CriticalSection section) {
    if (section == CriticalSection::Opening) io::units().writeLine(kListingUnit, kCriticalOpeningText);
    if (section == CriticalSection::PipeEnd) io::units().writeLine(kListingUnit, kCriticalPipeEndText);
    if (section == CriticalSection::OpeningAndPipeEnd)
        io::units().writeLine(kListingUnit, kCriticalOpeningAndPipeEndText);
}

std::string fitted(std::string text, std::size_t length) {
    text.resize(length, ' ');
    return text;
}

std::string label(const NodeInput& in) {
    return fitted(std::string(withoutTrailingBlanks(in.NODE)) + "_" + std::string(withoutTrailingBlanks(in.RUPTYPE)), 18);
}

// Limiter exits by bleed sides; the input check guarantees "SS" or "BS".
void setBleedSides(const NodeInput& in) {
    if (isKeyword(in.BLD_LM, "SS")) models::NBLEED = 1;
    else if (isKeyword(in.BLD_LM, "BS")) models::NBLEED = 2;
}

void setGeometry(const NodeInput& in, const NodeWork& w, bool limiter) {
    FLOWCOM.A1 = w.pipeArea;
    FLOWCOM.A2 = w.pipeArea;
    if (limiter) {
        FLOWCOM.A3 = in.AREA_RUP;
        FLOWCOM.AC = in.AREA_LIM;
        setBleedSides(in);
    } else {
        FLOWCOM.A3 = 0.0;
        FLOWCOM.AC = in.AREA_RUP;
    }
}

class NodeOutflow {
public:
    NodeOutflow(RunContext& run, int node)
        : run_(run),
          node_(node),
          in_(run.input[static_cast<std::size_t>(node)]),
          w_(run.work[static_cast<std::size_t>(node)]),
          limiter_(hasFlowLimiter(in_.FLOLIM)) {}

    int run() {
        w_.NODERUP = label(in_);
        FLOWCOM.IERRF = 0;
        FLOWCOM.PAMB = kMegaPascal * in_.PAMB;

        const PropertyState saturation =
            waterSteam({.phase = models::kSteam, .icode = models::kSaturationByP, .P = in_.PRES}, FLOWCOM.IUNIT);
        if (saturation.IERR != 0) return saturation.IERR;
        w_.TSAT = saturation.T;

        Medium medium{};
        if (!mediumOf(medium)) {
            writeError(outflow::kMediumUndefinedText);
            return outflow::kMediumUndefined;
        }
        FLOWCOM.TEMP0 = in_.TEMP + kCelsiusOffset;
        FLOWCOM.PRES0 = in_.PRES;
        FLOWCOM.LENGTH = in_.LENGTH;
        FLOWCOM.DINT = w_.DINT;
        FLOWCOM.N_BEND = in_.N_BEND;

        const int code = medium == Medium::Water ? waterOutflow() : steamOutflow(medium);
        if (code != 0) return code;
        io::units().writeConsoleLine(" RUPTURE BLEED PARAMETERS ARE DEFINED FOR " + w_.NODERUP);
        if (flashing_) listing::writeFlashingParameters(in_, w_, *flashing_);
        writeCriticalSection(critical_);
        keepRow();
        computeThrustResults(run_, node_, thrustModel_, limiter_);
        return 0;
    }

private:
    bool mediumOf(Medium& medium) {
        if (isKeyword(in_.PHASE, "ST")) {
            const bool superheated = in_.TEMP > w_.TSAT + kSuperheatMargin;
            medium = superheated ? Medium::SuperheatedSteam : Medium::SaturatedSteam;
            w_.MEDIUM = fitted(superheated ? "STMSUP" : "STMSAT", 8);
            return true;
        }
        if (isKeyword(in_.PHASE, "WT") && in_.TEMP < w_.TSAT) {
            medium = Medium::Water;
            w_.MEDIUM = fitted("WATER", 8);
            return true;
        }
        return false;
    }

    int steamOutflow(Medium medium) {
        std::int32_t ierr = 0;
        double k = 0.0;
        PropertyState stagnation;
        if (medium == Medium::SaturatedSteam) {
            models::STEAMCOM.KSTEAM = 1;
            FLOWCOM.TEMP0 = w_.TSAT + kCelsiusOffset;
            stagnation = waterSteam({.phase = models::kSteam, .icode = models::kSaturationByP, .P = FLOWCOM.PRES0},
                                    FLOWCOM.IUNIT);
            if (stagnation.IERR != 0) return stagnation.IERR;
            k = models::ISENEXP(models::kSaturatedSteam, FLOWCOM.PRES0, 0.0, ierr, FLOWCOM.IUNIT);
        } else {
            models::STEAMCOM.KSTEAM = 2;
            stagnation = waterSteam({.phase = models::kSteam, .icode = models::kStateByPT, .P = FLOWCOM.PRES0,
                                     .T = in_.TEMP},
                                    FLOWCOM.IUNIT);
            if (stagnation.IERR != 0) return stagnation.IERR;
            k = models::ISENEXP(models::kSuperheatedSteam, FLOWCOM.PRES0, FLOWCOM.TEMP0 - kCelsiusOffset, ierr,
                                FLOWCOM.IUNIT);
        }
        if (ierr != 0) return ierr;
        w_.ENTALP0 = stagnation.H;
        w_.rho0 = 1.0 / stagnation.V;

        setGeometry(in_, w_, limiter_);
        models::STEAMCOM.ARATIO = (limiter_ ? in_.AREA_LIM : in_.AREA_RUP) / w_.pipeArea;

        const int n = limiter_ ? 3 : 2;
        std::optional<std::array<double, 3>> guess;
        if (const int code = steamSeeds(k, guess); code != 0) return code;

        const SteamSolution solved = solveSteamOutflow(run_.settings, limiter_, k, guess);
        if (solved.code != 0) return solved.code;
        critical_ = solved.critical;
        const double aCritical = std::sqrt(2.0 * k / (k + 1.0) * models::kSteamGasConstant * FLOWCOM.TEMP0);
        row_.FnormSolv = solved.fnorm;
        for (int i = 0; i < n; ++i) {
            const auto j = static_cast<std::size_t>(i);
            row_.LAM[j] = solved.lambda[j];
            row_.UVEL[j] = aCritical * solved.lambda[j];
        }
        return 0;
    }

    // Starting velocity coefficients from the critical flow through the exit,
    // where they can be formed. With a limiter an exit larger than the bore,
    // or an opening smaller than the seeded pipe flow, leaves none, and the
    // solve begins at the line's further start; these areas are checked
    // before AGGGF could report them. Without a limiter an exit larger than
    // the bore has no root (its continuity asks for q above one), and
    // AGGGF's error ends the run.
    int steamSeeds(double k, std::optional<std::array<double, 3>>& guess) {
        const double ratio = FLOWCOM.AC / FLOWCOM.A1;
        if (limiter_ && ratio > 1.0) return 0;
        const double slenderness = FLOWCOM.LENGTH / FLOWCOM.DINT;
        const double lambdaR = models::AGGGF(ratio, k, 16);
        if (models::AGGGFCOM.IERRA != 0) return models::AGGGFCOM.IERRA;
        const bool longPipe = slenderness >= kSeedSlenderness;
        const double factor = ratio < kSeedRatio ? (longPipe ? kSeedSmallOpeningLong : kSeedSmallOpeningShort)
                                                 : (longPipe ? kSeedLargeOpeningLong : kSeedLargeOpeningShort);
        std::array<double, 3> seeds{factor * lambdaR, kSeedPipeEnd * lambdaR, 0.0};
        if (limiter_) {
            const double q2 = models::AGGGF(seeds[1], k, 6);
            if (models::AGGGFCOM.IERRA != 0) return models::AGGGFCOM.IERRA;
            const double opening = q2 * FLOWCOM.A2 / FLOWCOM.A3;
            if (opening > 1.0) return 0;
            seeds[2] = models::AGGGF(opening, k, 16);
            if (models::AGGGFCOM.IERRA != 0) return models::AGGGFCOM.IERRA;
        }
        guess = seeds;
        return 0;
    }

    int waterOutflow() {
        const double t = FLOWCOM.TEMP0 - kCelsiusOffset;
        const PropertyState water = waterSteam(
            {.phase = models::kLiquid, .icode = models::kStateByPT, .P = FLOWCOM.PRES0, .T = t}, FLOWCOM.IUNIT);
        if (water.IERR != 0) return water.IERR;
        w_.ENTALP0 = water.H;
        w_.rho0 = 1.0 / water.V;
        const PropertyState saturation =
            waterSteam({.phase = models::kLiquid, .icode = models::kSaturationByT, .T = t}, FLOWCOM.IUNIT);
        if (saturation.IERR != 0) return saturation.IERR;
        w_.DPFLASH = (FLOWCOM.PRES0 - saturation.P) / FLOWCOM.PRES0;
        w_.TEXC373 = FLOWCOM.TEMP0 - kBoilingPointK;

        setGeometry(in_, w_, limiter_);
        const double bends = static_cast<double>(0.2f * static_cast<float>(in_.N_BEND));
        const double a1 = FLOWCOM.A1;
        double losses = 0.0;
        if (limiter_) {
            const double opening = a1 / FLOWCOM.A3;
            const double exit = a1 / (FLOWCOM.AC * models::NBLEED);
            losses = bends + models::kLimiterInletLoss * opening * opening + exit * exit;
        } else {
            const double exit = a1 / FLOWCOM.AC;
            losses = bends + exit * exit;
        }
        const double totalLosses = kSeedFriction * FLOWCOM.LENGTH / FLOWCOM.DINT + losses;
        const std::array<double, 1> guess{std::sqrt(2.0 * (FLOWCOM.PRES0 - FLOWCOM.PAMB) / w_.rho0 / totalLosses)};

        // A failed property call inside the residual stops every later
        // evaluation, so that the solve cannot go on with stale values and
        // the flag survives until the stage reads it.
        bool residualFailed = false;
        auto residualFunction = limiter_ ? models::FCNFLO3 : models::FCNFLO4;
        const numkit::ZeroFunction residual = [&](double u1) {
            if (residualFailed) return std::numeric_limits<double>::quiet_NaN();
            const double f = residualFunction(u1);
            residualFailed = FLOWCOM.IERRF != 0;
            return f;
        };
        std::array<double, 1> x{};
        std::array<int, 1> info{};
        const SolverSettings& s = run_.settings;
        numkit::ERSET(0, 0, 0);
        numkit::DZREAL(residual, s.ERRABS, s.ERRREL, s.EPS, s.ETA, 1, s.ITMAX, guess, x, info);
        if (residualFailed) return outflow::reportResidualFailure(limiter_ ? 3 : 4);
        const numkit::KitStatus status = numkit::lastStatus();
        if (status.type == numkit::kWarning && status.code == 1) {
            writeError(outflow::kZeroFinderFailedText);
            return outflow::kZeroFinderFailed;
        }

        // Water at or below 100 degC, or far from flashing, stays liquid
        // through the rupture; hotter water may flash in it.
        thrustModel_ = ThrustModel::NoncompressibleWater;
        const bool noncompressible = w_.TEXC373 <= 0.0 || w_.DPFLASH > kNoncompressibleMargin;
        if (!noncompressible) {
            flashing_ = solveFlashingWater({.settings = s,
                                            .limiter = limiter_,
                                            .rho0 = w_.rho0,
                                            .DPFLASH = w_.DPFLASH,
                                            .saved = keepNoncompressible(w_.rho0)});
            if (flashing_->code != 0) return flashing_->code;
            if (flashing_->flashing) thrustModel_ = ThrustModel::TwoPhaseWater;
            row_.FnormSolv = flashing_->FnormSolv;
        }
        const std::array<double, 3> areas{FLOWCOM.A1, FLOWCOM.A2, FLOWCOM.A3};
        for (std::size_t i = 0; i < (limiter_ ? 3u : 2u); ++i) row_.UVEL[i] = FLOWCOM.G / (w_.rho0 * areas[i]);
        return 0;
    }

    // The listing row: the solution as the last residual evaluation left it.
    void keepRow() {
        row_.PRES1 = FLOWCOM.PRES1;
        row_.PRES2 = FLOWCOM.PRES2;
        row_.PRES3 = limiter_ ? FLOWCOM.PRES3 : 0.0;
        row_.PRESC = FLOWCOM.PRESC;
        row_.PRES1ST = FLOWCOM.PRES1ST;
        row_.PRES2ST = FLOWCOM.PRES2ST;
        row_.PRES3ST = limiter_ ? FLOWCOM.PRES3ST : 0.0;
        row_.PRESCST = FLOWCOM.PRESCST;
        row_.UC = FLOWCOM.UC;
        row_.G = FLOWCOM.G;
        w_.row = row_;
    }

    RunContext& run_;
    int node_;
    const NodeInput& in_;
    NodeWork& w_;
    bool limiter_;
    ThrustModel thrustModel_ = ThrustModel::Steam;
    std::optional<FlashingOutcome> flashing_;  // hot water that may flash
    CriticalSection critical_ = CriticalSection::Exit;  // where the steam line chokes
    OutflowRow row_;
};

}  // namespace

int runOutflowStage(RunContext& run, int node) { return NodeOutflow(run, node).run(); }

}  // namespace halvo::run
