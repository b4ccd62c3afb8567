// The check of one node record against the limits, defaults and consistency
// rules that a calculation relies on; nothing is calculated.

#include <cmath>

#include "calc/properties/saturation_front_ends.h"
#include "calc/properties/water_steam_prop.h"
#include "calc/run/entry_points.h"
#include "calc/run/file_com.h"
#include "calc/run/input_file.h"
#include "calc/textio/list_reader.h"
#include "calc/textio/unit_table.h"
#include "calc/run/node_record_messages.h"
#include "calc/run/pipe_bore.h"
#include "calc/run/run_codes.h"

namespace halvo::run {
namespace {

using bore::kPi;

constexpr double kPhaseMargin = 0.10000000149011612;   // single-precision 0.1
constexpr double kMinimumDistanceFactor = 1009.9999904632568;  // 1.01 x the limit, in mm
constexpr double kTiny = 1.0e-6;                       // below 1 mm2 or 0.001 mm: not given

// The record after unit conversion, with its derived values.
struct CheckedNode {
    explicit CheckedNode(const NodeInput& in)
        : rupture(withoutTrailingBlanks(in.RUPTYPE)),
          limiter(withoutTrailingBlanks(in.FLOLIM)),
          bleed(withoutTrailingBlanks(in.BLD_LM)),
          bleedAsRead(in.BLD_LM),
          phase(withoutTrailingBlanks(in.PHASE)) {
        pamb = in.PAMB * 1.0e6;
        d = in.DIAM_EXT * 0.001;
        s = in.WALL_TH * 0.001;
        length = in.LENGTH * 0.001;
        bends = in.N_BEND;
        pressure = 1.0e6 * in.PRES + pamb;
        temperature = in.TEMP;
        area = in.AREA_RUP * 1.0e-6;
        limiterArea = in.AREA_LIM * 1.0e-6;
        gap = in.GAP_RP_LM * 0.001;
        target = in.TARG_DIST * 0.001;
        dint = d - 2.0 * s;
        defaultGap = rupture != "BC_LIM" ? 0.0 : limiter == "YES" ? 0.030 : limiter == "NO" ? 0.24975 * dint : 0.0;
        // The bore and the default area decide in the record's mm and mm2,
        // as the run does; the default area in m2 follows from its mm2 as
        // the given one does.
        givenArea = in.AREA_RUP;
        const double innerMm = bore::innerDiameter(in.DIAM_EXT, in.WALL_TH);
        boreArea = bore::flowArea(innerMm);
        const bool fullBore = rupture == "BC_UNLIM" || rupture == "BC_LIM" || rupture == "BL";
        defaultAreaAsGiven = fullBore ? boreArea : rupture == "CR" ? bore::crackArea(innerMm, in.WALL_TH) : 0.0;
        defaultArea = defaultAreaAsGiven * 1.0e-6;
    }

    std::string rupture, limiter, bleed, bleedAsRead, phase;
    double pamb, d, s, length, pressure, temperature, area, limiterArea, gap, target;
    int bends;
    double dint, defaultArea, defaultGap;
    double givenArea, boreArea, defaultAreaAsGiven;  // mm2
};

struct CheckResult {
    int error = 0;
    int warning = 0;
};

// The rows of the check in their order; the first error ends them.
CheckResult checkNode(CheckedNode& n, NodeRecordMessages& say, int unit) {
    CheckResult r;
    auto fail = [&r](int code) { r.error = code; return r; };
    if (n.pamb < 100.0 || n.pamb > 500000.0) return say.singleValue(519, 0, n.pamb / 1.0e6), fail(519);
    if (n.d < 0.01 || n.d > 5.0) return say.singleValue(501, 0, n.d * 1000.0), fail(501);
    if (n.s < 0.0001 || n.s > 0.5 * n.d) return say.singleValue(502, 0, n.s * 1000.0), fail(502);
    if (n.dint <= 0.0) return say.inconsistentWall(n.d * 1000.0, n.s * 1000.0), fail(503);
    if (n.length <= 0.1 || n.length > 1000.0) return say.singleValue(504, 0, n.length * 1000.0), fail(504);
    if (n.bends < 0 || n.bends > 50) return say.bends(n.bends), fail(505);
    if (n.rupture != "BC_LIM" && n.rupture != "BC_UNLIM" && n.rupture != "BL" && n.rupture != "CR")
        return say.textValue(506, n.rupture), fail(506);
    if (bore::areaTooLarge(n.givenArea, n.boreArea)) return say.singleValue(507, 0, n.area * 1.0e6), fail(507);
    if (n.area < kTiny) {
        n.area = n.defaultArea;
        r.warning = 1101;
        say.singleValue(1101, 0, n.area * 1.0e6);
        // A crack's default area exceeds the pipe area in a wall thicker
        // than about 0.43 of the diameter.
        if (bore::areaTooLarge(n.defaultAreaAsGiven, n.boreArea))
            return say.singleValue(507, 0, n.area * 1.0e6), fail(507);
    } else if (n.rupture == "BC_UNLIM" &&
               std::fabs(n.area - n.defaultArea) / n.area > bore::kUnlimitedBreakAreaDeviation) {
        n.area = n.defaultArea;
        r.warning = 1102;
        say.singleValue(1102, 0, n.area * 1.0e6);
    }
    if (n.limiter != "NO") {
        if (n.rupture != "BC_LIM") return say.textValue(508, n.rupture), fail(508);
        if (n.limiterArea < kTiny) return say.singleValue(509, 0, n.limiterArea * 1.0e6), fail(509);
        if (n.gap > 0.25 * n.dint) return say.gapTooLargeWithLimiter(n.gap * 1000.0), fail(510);
        if (n.gap < kTiny) {
            n.gap = n.defaultGap;
            r.warning = 1103;
            say.singleValue(1103, 14, n.gap * 1000.0);
        }
        if (n.bleed != "BS" && n.bleed != "SS") return say.textValue(511, n.bleedAsRead), fail(511);
        n.area = kPi * n.d * n.gap;
        r.warning = 1104;
        say.singleValue(1104, 0, n.area * 1.0e6);
        if (n.limiterArea > n.area) return say.singleValue(512, 0, n.limiterArea * 1.0e6), fail(512);
    }
    if (n.rupture == "BC_LIM" && n.gap < kTiny) {
        n.gap = n.defaultGap;
        r.warning = 1103;
        say.singleValue(1103, 18, n.gap * 1000.0);
    }
    if (n.gap > 0.25 * n.dint) return say.singleValue(513, 0, n.gap * 1000.0), fail(513);
    if (n.limiter == "NO" && n.rupture == "BC_LIM") {
        n.area = kPi * n.dint * n.gap;
        r.warning = 1105;
        say.singleValue(1105, 0, n.area * 1.0e6);
    }
    const double exitArea = n.limiter == "NO" ? n.area : n.limiter == "YES" ? n.limiterArea : -1.0;
    if (exitArea >= 0.0 && n.target > kTiny) {
        const double limit = std::sqrt(4.0 * exitArea / kPi);
        if (n.target < limit)
            return say.targetTooClose(n.target * 1000.0, kMinimumDistanceFactor * limit), fail(514);
    }
    if (n.phase != "WT" && n.phase != "ST") return say.textValue(515, n.phase), fail(515);
    if (n.pressure < 2.0e5 || n.pressure > 2.1e7) return say.pressureOutOfLimits(n.pressure / 1.0e6), fail(516);
    if (n.temperature < 0.1 || n.temperature > 600.0) return say.temperatureOutOfLimits(n.temperature), fail(517);

    // The saturation temperature at the pressure, then the saturation pressure
    // at the temperature. Above the saturation line's range steam is
    // superheated by definition, so its pressure test is not needed there.
    const bool water = n.phase == "WT";
    double x = 0.0, p = n.pressure, tsat = 0.0, g = 0.0, f = 0.0, v = 0.0, u = 0.0, s = 0.0, h = 0.0;
    double cp = 0.0, cv = 0.0, w = 0.0, visc = 0.0, cond = 0.0, sigma = 0.0;
    int ierr = 0;
    properties::WATERSTEAMPROP(2, 2, x, p, tsat, g, f, v, u, s, h, cp, cv, w, 0, visc, cond, sigma, ierr, unit);
    if (ierr != 0) return fail(ierr);
    const bool psatNeeded = water || n.temperature <= properties::kSaturationMaxTemperature;
    double psat = 0.0;
    if (psatNeeded) {
        double t = n.temperature;
        x = 0.0;
        properties::WATERSTEAMPROP(2, 1, x, psat, t, g, f, v, u, s, h, cp, cv, w, 0, visc, cond, sigma, ierr, unit);
        if (ierr != 0) return fail(ierr);
    }
    const bool conflict = (water && n.temperature > tsat + kPhaseMargin) ||
                          (!water && n.temperature < tsat - kPhaseMargin) ||
                          (psatNeeded && water && n.pressure < psat) || (psatNeeded && !water && n.pressure > psat);
    if (conflict) {
        const double excess = (n.pressure - n.pamb) / 1.0e6;
        say.phaseConflict(water, excess, n.temperature, tsat, (psat - n.pamb) / 1.0e6);
        return fail(518);
    }
    return r;
}

}  // namespace

std::int32_t checkNodeRecord(std::string_view path, std::int32_t language, std::int32_t& warning) {
    warning = 0;
    const std::string_view name = withoutTrailingBlanks(path);
    if (name.empty() || name.find('.') == std::string_view::npos) return code::kCheckInvalidName;
    auto& units = io::units();
    const std::string recordPath(name);
    if (!units.openForReading(kInputUnit, recordPath)) return code::kCheckFileMissing;
    int ierr = 0;
    // A record file named like its error file would be replaced by it.
    if (SETFILES(name) != 0 || name == FILECOM.FNERR) {
        ierr = code::kCheckInvalidName;
    } else if (!createErrorFile(io::Flushing::Blocks)) {
        ierr = code::kResultFileFailed;
    } else {
        std::vector<NodeInput> record(1);
        io::ListReader reader(units.remainingText(kInputUnit));
        NodeRecordMessages say(kErrorUnit, language, "");
        if (readNodeRecords(reader, record) != 0) {
            say.unreadable(name);
            ierr = code::kCheckUnreadable;
        } else {
            NodeRecordMessages messages(kErrorUnit, language, record[0].NODE);
            messages.heading();
            CheckedNode node(record[0]);
            const CheckResult result = checkNode(node, messages, kErrorUnit);
            ierr = result.error;
            warning = result.warning;
        }
    }
    // The code is decided once the error file is closed: its buffered text may
    // fail only then, and a check whose text is lost must not pass.
    units.close(kInputUnit);
    const bool errorFileOpen = units.isOpen(kErrorUnit);
    units.close(kErrorUnit);
    if (errorFileOpen && units.writeFailed(kErrorUnit)) ierr = code::kResultFileFailed;
    return ierr;
}

}  // namespace halvo::run
