#pragma once
// Sums of IF97 power series and their first and second partial derivatives,
// with every integer power formed by multiplication (no pow).

#include <algorithm>
#include <array>
#include <cstddef>

#include "calc/properties/tables/if97_term.h"

namespace halvo::properties::if97 {

// x^k for every integer k in [Lo, Hi] (Lo <= 0 <= Hi), by repeated multiplication.
template <int Lo, int Hi>
class IntegerPowers {
    static_assert(Lo <= 0 && Hi >= 0);

public:
    // Each power is the product of two lower ones, so the dependency chain
    // stays short (depth log2 k) while the count of products stays k.
    explicit IntegerPowers(double x)
    {
        values_[-Lo] = 1.0;
        if constexpr (Hi >= 1) values_[1 - Lo] = x;
        for (int k = 2; k <= Hi; ++k) values_[k - Lo] = values_[k / 2 - Lo] * values_[k - k / 2 - Lo];
        if constexpr (Lo < 0) {
            values_[-1 - Lo] = 1.0 / x;
            for (int k = 2; k <= -Lo; ++k)
                values_[-k - Lo] = values_[-(k / 2) - Lo] * values_[-(k - k / 2) - Lo];
        }
    }
    double operator()(int k) const { return values_[k - Lo]; }

private:
    std::array<double, Hi - Lo + 1> values_{};
};

template <std::size_t N>
constexpr int minI(const If97Term (&table)[N])
{
    int m = 0;
    for (const auto& t : table) m = std::min(m, t.i);
    return m;
}
template <std::size_t N>
constexpr int maxI(const If97Term (&table)[N])
{
    int m = 0;
    for (const auto& t : table) m = std::max(m, t.i);
    return m;
}
template <std::size_t N>
constexpr int minJ(const If97Term (&table)[N])
{
    int m = 0;
    for (const auto& t : table) m = std::min(m, t.j);
    return m;
}
template <std::size_t N>
constexpr int maxJ(const If97Term (&table)[N])
{
    int m = 0;
    for (const auto& t : table) m = std::max(m, t.j);
    return m;
}

// Sums over the terms t = n a^i b^j weighted by their exponents. The partial
// derivatives of f = sum t follow without a power per derivative:
// a df/da = ia, a^2 d2f/da2 = iia, b df/db = jb, b^2 d2f/db2 = jjb,
// a b d2f/da db = ijab.
struct WeightedSums {
    double f = 0.0;
    double ia = 0.0;    // sum i t
    double iia = 0.0;   // sum i (i - 1) t
    double jb = 0.0;    // sum j t
    double jjb = 0.0;   // sum j (j - 1) t
    double ijab = 0.0;  // sum i j t
};

template <const auto& Table>
WeightedSums sumWeighted(double a, double b)
{
    const IntegerPowers<minI(Table), maxI(Table)> ap(a);
    const IntegerPowers<minJ(Table), maxJ(Table)> bp(b);
    WeightedSums d;
    for (const auto& term : Table) {
        const double i = term.i, j = term.j;
        const double t = term.n * ap(term.i) * bp(term.j);
        const double ti = i * t, tj = j * t;
        d.f += t;
        d.ia += ti;
        d.iia += (i - 1.0) * ti;
        d.jb += tj;
        d.jjb += (j - 1.0) * tj;
        d.ijab += j * ti;
    }
    return d;
}

// f = sum n a^i b^j alone (backward equations).
template <const auto& Table>
double sumTerms(double a, double b)
{
    const IntegerPowers<minI(Table), maxI(Table)> ap(a);
    const IntegerPowers<minJ(Table), maxJ(Table)> bp(b);
    double f = 0.0;
    for (const auto& term : Table) f += term.n * ap(term.i) * bp(term.j);
    return f;
}

// g = sum n tau^j of an ideal-gas part with tau dg/dtau and tau^2 d2g/dtau2.
struct IdealSums {
    double g = 0.0;
    double jt = 0.0;   // sum j n tau^j
    double jjt = 0.0;  // sum j (j - 1) n tau^j
};

template <std::size_t N>
constexpr int minIdealJ(const If97IdealTerm (&table)[N])
{
    int m = 0;
    for (const auto& t : table) m = std::min(m, t.j);
    return m;
}
template <std::size_t N>
constexpr int maxIdealJ(const If97IdealTerm (&table)[N])
{
    int m = 0;
    for (const auto& t : table) m = std::max(m, t.j);
    return m;
}

template <const auto& Table>
IdealSums sumIdeal(double tau)
{
    const IntegerPowers<minIdealJ(Table), maxIdealJ(Table)> tp(tau);
    IdealSums d;
    for (const auto& term : Table) {
        const double j = term.j;
        const double t = term.n * tp(term.j);
        d.g += t;
        d.jt += j * t;
        d.jjt += j * (j - 1.0) * t;
    }
    return d;
}

}  // namespace halvo::properties::if97
