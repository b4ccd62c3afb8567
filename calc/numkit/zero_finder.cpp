#include "calc/numkit/zero_finder.h"

#include <cmath>

#include "calc/numkit/kit_status.h"

namespace halvo::numkit {

namespace {

// The two further starting points lie this fraction of |guess| either side of it.
constexpr double kStartSpread = 0.01;
// Halving steps allowed to bring a starting point back to a finite residual.
constexpr int kMaxStartHalvings = 60;
// Restarts allowed when a zero falls within eps of an earlier one.
constexpr int kMaxRestarts = 1;

struct Point {
    double x;
    double f;
};

struct Search {
    double x;
    int iterations;
    bool converged;
};

bool isFinite(double v) { return std::isfinite(v); }

// Step from p2 to the nearer real zero of the parabola through p0, p1, p2. Where the
// parabola has no real zero the step goes to its vertex, the point of the model closest
// to zero. Returns NaN when the three points give no parabola (coincident or flat).
double mullerStep(const Point& p0, const Point& p1, const Point& p2) {
    const double h1 = p1.x - p0.x;
    const double h2 = p2.x - p1.x;
    if (h1 == 0.0 || h2 == 0.0 || h1 + h2 == 0.0) return NAN;
    const double d1 = (p1.f - p0.f) / h1;
    const double d2 = (p2.f - p1.f) / h2;
    const double a = (d2 - d1) / (h1 + h2);
    const double b = a * h2 + d2;  // slope of the parabola at p2
    const double c = p2.f;
    const double disc = b * b - 4.0 * a * c;
    if (disc >= 0.0) {
        const double root = std::sqrt(disc);
        const double denominator = b >= 0.0 ? b + root : b - root;
        return denominator == 0.0 ? NAN : -2.0 * c / denominator;
    }
    return -b / (2.0 * a);  // disc < 0 implies a != 0
}

// Step used where the parabola fails: a secant step when the last two residuals differ;
// on a flat stretch (a clamped residual is constant outside its clamp) halfway back to the
// latest point whose residual differs; with no such point, onward with a doubled step.
double fallbackStep(const Point& p1, const Point& p2, const Point* lastDifferent,
                    double spread) {
    if (p2.f != p1.f && p2.x != p1.x) {
        const double secant = -p2.f * (p2.x - p1.x) / (p2.f - p1.f);
        if (isFinite(secant)) return secant;
    }
    if (lastDifferent != nullptr) return 0.5 * (lastDifferent->x - p2.x);
    const double last = p2.x - p1.x;
    return last != 0.0 ? 2.0 * last : spread;
}

// Evaluates g at x, halving the distance to anchor while the residual is not finite.
template <class Residual>
Point finiteToward(const Residual& g, double x, const Point& anchor) {
    Point p{x, g(x)};
    for (int i = 0; i < kMaxStartHalvings && !isFinite(p.f); ++i) {
        p.x = anchor.x + 0.5 * (p.x - anchor.x);
        p.f = g(p.x);
    }
    return p;
}

// One Muller search from guess. The returned x is the last accepted iterate, also when
// itmax iterations (residual calls after the start) pass without convergence.
template <class Residual>
Search mullerSearch(const Residual& g, double guess, double errabs, double errrel, int itmax) {
    const double spread = kStartSpread * (guess != 0.0 ? std::abs(guess) : 1.0);

    Point p2{guess, g(guess)};
    if (!isFinite(p2.f)) {
        for (double side : {spread, -spread}) {
            const Point q{guess + side, g(guess + side)};
            if (isFinite(q.f)) {
                p2 = q;
                break;
            }
        }
        if (!isFinite(p2.f)) return {guess, 0, false};
    }
    if (std::abs(p2.f) < errabs) return {p2.x, 0, true};

    Point p0 = finiteToward(g, p2.x - spread, p2);
    Point p1 = finiteToward(g, p2.x + spread, p2);
    Point lastDifferent = p1.f != p2.f ? p1 : p0;
    bool haveDifferent = isFinite(lastDifferent.f) && lastDifferent.f != p2.f;

    int iterations = 0;
    while (iterations < itmax) {
        double dx = mullerStep(p0, p1, p2);
        if (!isFinite(dx))
            dx = fallbackStep(p1, p2, haveDifferent ? &lastDifferent : nullptr, spread);

        // A trial point with a non-finite residual is pulled halfway back, and again.
        Point p3{p2.x + dx, g(p2.x + dx)};
        ++iterations;
        while (!isFinite(p3.f) && iterations < itmax) {
            dx *= 0.5;
            p3 = {p2.x + dx, g(p2.x + dx)};
            ++iterations;
        }
        if (!isFinite(p3.f)) break;

        if (p3.f != p2.f) {
            lastDifferent = p2;
            haveDifferent = true;
        }
        p0 = p1;
        p1 = p2;
        p2 = p3;
        if (std::abs(p3.f) < errabs || std::abs(dx) <= errrel * std::abs(p3.x))
            return {p3.x, iterations, true};
    }
    return {p2.x, iterations, false};
}

bool spansHold(int nroot, int itmax, std::span<const double> xguess, std::span<double> x,
               std::span<int> info) {
    if (nroot < 1 || itmax < 1) return false;
    const auto n = static_cast<std::size_t>(nroot);
    return xguess.size() >= n && x.size() >= n && info.size() >= n;
}

}  // namespace

void DZREAL(const ZeroFunction& f, double errabs, double errrel, double eps, double eta,
            int nroot, int itmax, std::span<const double> xguess, std::span<double> x,
            std::span<int> info) {
    if (!spansHold(nroot, itmax, xguess, x, info)) {
        setLastStatus({kTerminal, 1});
        return;
    }
    bool allConverged = true;
    for (int i = 0; i < nroot; ++i) {
        // f divided by the factors of the zeros already found, so that they are not found again.
        const auto deflated = [&f, &x, i](double t) {
            double value = f(t);
            for (int j = 0; j < i; ++j) value /= (t - x[j]);
            return value;
        };
        double start = xguess[i];
        int iterations = 0;
        Search search{};
        for (int restart = 0; restart <= kMaxRestarts; ++restart) {
            search = i == 0 ? mullerSearch(f, start, errabs, errrel, itmax)
                            : mullerSearch(deflated, start, errabs, errrel, itmax);
            iterations += search.iterations;
            bool tooClose = false;
            for (int j = 0; j < i; ++j) tooClose = tooClose || std::abs(search.x - x[j]) < eps;
            if (!tooClose) break;
            start = search.x + eta;
        }
        x[i] = search.x;
        info[i] = iterations;
        allConverged = allConverged && search.converged;
    }
    setLastStatus(allConverged ? KitStatus{} : KitStatus{kWarning, 1});
}

}  // namespace halvo::numkit
