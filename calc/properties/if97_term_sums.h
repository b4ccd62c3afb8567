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
    explicit IntegerPowers(double x)
    {
        values_[-Lo] = 1.0;
        for (int k = 1; k <= Hi; ++k) values_[k - Lo] = values_[k - 1 - Lo] * x;
        if constexpr (Lo < 0) {
            const double inverse = 1.0 / x;
            for (int k = -1; k >= Lo; --k) values_[k - Lo] = values_[k + 1 - Lo] * inverse;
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

// f = sum n a^i b^j and its partial derivatives by a and b.
struct SeriesDerivatives {
    double f = 0.0;
    double fa = 0.0;
    double faa = 0.0;
    double fb = 0.0;
    double fbb = 0.0;
    double fab = 0.0;
};

template <const auto& Table>
SeriesDerivatives sumWithDerivatives(double a, double b)
{
    constexpr int iLo = minI(Table) - 2, iHi = maxI(Table);
    constexpr int jLo = minJ(Table) - 2, jHi = maxJ(Table);
    const IntegerPowers<iLo, iHi> ap(a);
    const IntegerPowers<jLo, jHi> bp(b);
    SeriesDerivatives d;
    for (const auto& term : Table) {
        const double ai = ap(term.i), ai1 = ap(term.i - 1);
        const double bj = bp(term.j), bj1 = bp(term.j - 1);
        const double ni = term.n * term.i, nj = term.n * term.j;
        d.f += term.n * ai * bj;
        d.fa += ni * ai1 * bj;
        d.faa += ni * (term.i - 1) * ap(term.i - 2) * bj;
        d.fb += nj * ai * bj1;
        d.fbb += nj * (term.j - 1) * ai * bp(term.j - 2);
        d.fab += ni * term.j * ai1 * bj1;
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

// g = sum n tau^j of an ideal-gas part with its first and second derivatives.
struct IdealDerivatives {
    double g = 0.0;
    double gt = 0.0;
    double gtt = 0.0;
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
IdealDerivatives sumIdeal(double tau)
{
    const IntegerPowers<minIdealJ(Table) - 2, maxIdealJ(Table)> tp(tau);
    IdealDerivatives d;
    for (const auto& term : Table) {
        d.g += term.n * tp(term.j);
        d.gt += term.n * term.j * tp(term.j - 1);
        d.gtt += term.n * term.j * (term.j - 1) * tp(term.j - 2);
    }
    return d;
}

}  // namespace halvo::properties::if97
