/*
 * Evaluates gas-dynamic functions of the velocity coefficient lambda, and their inverses, for an
 * isentropic exponent k chosen per call by IFUNC. AGGGF stores k and the argument in AGGGFCOM,
 * checks the code, k and the argument range, then uses closed forms for codes 1-15 or a
 * zero-finder inversion of q for codes 16 and 17. The inversion solves AGGGFQ, which reads k and
 * the target back from AGGGFCOM, so both must be stored before any solve. Every error sets
 * AGGGFCOM.IERRA and writes a text line to unit AGGGFCOM.IUNITA.
 */
#include "calc/models/agggf.h"

#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "calc/models/global_records.h"
#include "calc/numkit/kit_status.h"
#include "calc/numkit/zero_finder.h"
#include "calc/textio/record.h"
#include "calc/textio/unit_table.h"

namespace halvo::models {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Settings of the zero finder in the q inversion.
constexpr double kZeroErrAbs = 1e-6;
constexpr double kZeroErrRel = 1e-6;
constexpr double kZeroEps = 1e-4;
constexpr double kZeroEta = 1e-4;
constexpr int kZeroItMax = 100;
// The subsonic search starts at 0.1q, 0.2q, ..., 1.0q and takes the first root at or below 1.
constexpr int kSubsonicAttempts = 10;
// Roots this close to lambda = 1 are the critical point itself.
constexpr double kSubsonicSnap = 0.999;
constexpr double kSupersonicSnap = 1.001;
// Start of the supersonic search for small q, a single-precision factor.
constexpr double kSupersonicStartFactor = static_cast<double>(0.9f);
constexpr double kSmallQ = 0.2;

// Built once per call from k. For k = 1.4: c = 0.4/2.4 ≈ 0.1667, A = 1.2^2.5 ≈ 1.577, lambdaMax =
// sqrt(6) ≈ 2.449.
struct Exponent {
    double k, c, A, lambdaMax;
};

Exponent exponent(double k) {
    return {k, (k - 1.0) / (k + 1.0), std::pow((k + 1.0) / 2.0, 1.0 / (k - 1.0)), lambdaMaxOf(k)};
}

// tau of an accepted lambda: at lambdaMax rounding may leave a tiny negative
// value, which would make every power of tau undefined.
double tauOf(const Exponent& e, double lambda) { return std::max(0.0, 1.0 - e.c * lambda * lambda); }

// Check at lambda = 1 with k = 1.4: tau = 5/6, so tau*(k+1)/2 = 1 and q = 1.
double qOf(const Exponent& e, double lambda, double tau) {
    return lambda * std::pow(tau * (e.k + 1.0) / 2.0, 1.0 / (e.k - 1.0));
}

// The value field of the texts.
std::string value(double v) { return io::Record().E(v, 12, 4).str(); }

// Writes a blank line, then the text after one leading space, followed by the formatted values.
void report(std::int32_t code, std::string_view text, const std::string& values) {
    AGGGFCOM.IERRA = code;
    auto& out = io::units();
    out.writeLine(AGGGFCOM.IUNITA, "");
    std::string line(1, ' ');
    line.append(text).append(values);
    out.writeLine(AGGGFCOM.IUNITA, line);
}

void reportNoConvergence() {
    AGGGFCOM.IERRA = 704;
    io::units().writeLine(AGGGFCOM.IUNITA,
                          " !ERROR 704 ZREAL:FAILURE TO CONVERGE, MAXIMUM NUMBER OF ITERATIONS IS EXCEEDED:");
}

// One zero-finder solve of AGGGFQ from start; false after a convergence
// warning of the kit (then 704 is reported).
bool solveForQ(double start, double& root) {
    numkit::ERSET(0, 0, 0);
    const std::array<double, 1> guess{start};
    std::array<double, 1> x{start};
    std::array<int, 1> info{};
    numkit::DZREAL(AGGGFQ, kZeroErrAbs, kZeroErrRel, kZeroEps, kZeroEta, 1, kZeroItMax, guess, x, info);
    const numkit::KitStatus status = numkit::lastStatus();
    // Only a warning with code 1 counts as failure; any other status keeps x[0] as the root.
    if (status.type == numkit::kWarning && status.code == 1) {
        reportNoConvergence();
        return false;
    }
    root = x[0];
    return true;
}

double subsonicFromQ(double q) {
    double root = 0.0;
    for (int attempt = 1; attempt <= kSubsonicAttempts; ++attempt) {
        // A failed solve ends the search at once and returns the previous attempt's root, or 0 on
        // the first attempt.
        if (!solveForQ(0.1 * attempt * q, root)) return root;
        // A root above 1 lies on the supersonic branch, so the next, larger start is tried. Roots
        // in [0.999, 1] snap to exactly 1.
        if (root <= 1.0) return root >= kSubsonicSnap ? 1.0 : root;
    }
    // This is reached only after all ten starts gave roots above 1; the last of those roots is
    // returned.
    report(809, " !ERROR 809 AGGGF: lam as function of q no solution for subsonic", value(q) + value(root));
    return root;
}

double supersonicFromQ(const Exponent& e, double q) {
    const double start =
        q < kSmallQ ? kSupersonicStartFactor * e.lambdaMax : std::max(e.lambdaMax + q * (1.0 - e.lambdaMax), 1.0);
    double root = 0.0;
    if (!solveForQ(start, root)) return root;
    if (root < 1.0) {
        report(810, " !ERROR 810 AGGGF: lam as function of q no solution for supersonic", value(q) + value(root));
        return root;
    }
    return root <= kSupersonicSnap ? 1.0 : root;
}

// Codes 1-8: functions of lambda.
double ofLambda(const Exponent& e, double lambda, std::int32_t ifunc) {
    const double tau = tauOf(e, lambda);
    switch (ifunc) {
        case 1: return tau;
        case 2: return tau / (1.0 + lambda * lambda);
        // At lambdaMax tau is 0, so y is +infinity.
        case 3: return tau > 0.0 ? e.A * lambda / tau : kInfinity;
        case 4: return std::pow(tau, 1.0 / (e.k - 1.0));
        case 5: return std::pow(tau, e.k / (e.k - 1.0));
        case 6: return qOf(e, lambda, tau);
        case 7: return (1.0 + lambda * lambda) * std::pow(tau, 1.0 / (e.k - 1.0));
        default: return lambda > 0.0 ? lambda + 1.0 / lambda : kInfinity;
    }
}

// Codes 9-15: lambda from another function.
double lambdaFrom(const Exponent& e, double x, std::int32_t ifunc) {
    switch (ifunc) {
        // These are the roots of lambda^2 - x*lambda + 1 = 0, the smaller one subsonic. For x =
        // 2.5 they are 1.25 ∓ 0.75, giving 0.5 here and 2 for code 10.
        case 9: return x / 2.0 - std::sqrt(std::max(0.0, (x / 2.0) * (x / 2.0) - 1.0));
        case 10: return x / 2.0 + std::sqrt(std::max(0.0, (x / 2.0) * (x / 2.0) - 1.0));
        case 11: return std::sqrt((1.0 - x) / e.c);
        case 12: return std::sqrt((1.0 - std::pow(x, e.k - 1.0)) / e.c);
        case 13: return std::sqrt((1.0 - std::pow(x, (e.k - 1.0) / e.k)) / e.c);
        case 14: {
            // y = 0 would divide by zero below; lambda = 0 is the matching root.
            if (x == 0.0) return 0.0;
            // Solves c*y*lambda^2 + A*lambda - y = 0, which comes from y*(1 - c*lambda^2) =
            // A*lambda, taking the nonnegative root.
            const double b = e.A / (2.0 * e.c * x);
            return -b + std::sqrt(b * b + 1.0 / e.c);
        }
        // From r*(1 + lambda^2) = 1 - c*lambda^2.
        default: return std::sqrt((1.0 - x) / (e.c + x));
    }
}

// The argument check of the function code; false after reporting the error.
bool argumentValid(const Exponent& e, double x, std::int32_t ifunc) {
    if (ifunc <= 8) {
        if (x >= 0.0 && x <= e.lambdaMax) return true;
        report(803, " !ERROR 803 AGGGF: Lam < 0 or Lam > LamMax", value(x) + value(e.lambdaMax));
    } else if (ifunc <= 10) {
        if (x >= 2.0) return true;
        report(804, " !ERROR 804 AGGGF: function z < 2", value(x));
    } else if (ifunc <= 13) {
        if (x >= 0.0 && x <= 1.0) return true;
        report(805, " !ERROR 805 AGGGF: function (tau / pi / eps) out of limits", value(x));
    } else if (ifunc == 14) {
        if (x >= 0.0) return true;
        report(806, " !ERROR 806 AGGGF: function y negative", value(x));
    } else if (ifunc == 15) {
        if (x >= 0.0 && x <= 1.0) return true;
        report(807, " !ERROR 807 AGGGF: function r out of limits", value(x));
    } else {
        // Codes 16 and 17 share this q range.
        if (x >= 0.0 && x <= 1.0) return true;
        report(808, " !ERROR 808 AGGGF: function q out of limits", value(x));
    }
    return false;
}

}  // namespace

double AGGGF(double X, double KAD, std::int32_t IFUNC) {
    AGGGFCOM.IERRA = 0;
    AGGGFCOM.KAD = KAD;
    AGGGFCOM.XTARG = X;
    // The code is checked first, so 801 takes precedence over a bad k.
    if (IFUNC < 1 || IFUNC > 17) {
        report(801, " !ERROR 801 AGGGF: function code invalid", io::Record().I(IFUNC, 5).str());
        return 0.0;
    }
    // Written as a negation so that a NaN k is rejected too.
    if (!(KAD > 0.0)) {
        report(802, " !ERROR 802 AGGGF: kAd negative", value(KAD));
        return 0.0;
    }
    const Exponent e = exponent(KAD);
    if (!argumentValid(e, X, IFUNC)) return 0.0;
    if (IFUNC <= 8) return ofLambda(e, X, IFUNC);
    if (IFUNC <= 15) return lambdaFrom(e, X, IFUNC);
    return IFUNC == 16 ? subsonicFromQ(X) : supersonicFromQ(e, X);
}

double lambdaMaxOf(double KAD) { return std::sqrt((KAD + 1.0) / (KAD - 1.0)); }

double AGGGFQ(double lambda) {
    const Exponent e = exponent(AGGGFCOM.KAD);
    // k is rebuilt from AGGGFCOM on every evaluation; the residual is zero where q equals the
    // target stored by AGGGF.
    return AGGGFCOM.XTARG - qOf(e, lambda, 1.0 - e.c * lambda * lambda);
}

}  // namespace halvo::models
