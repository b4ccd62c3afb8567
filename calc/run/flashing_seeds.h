#pragma once
// Starting values of the flashing-water solution loop, typed once from the
// model's seed tables. Bounds and seeds that the model writes in single
// precision are kept as their widened single-precision values.

namespace halvo::run::flashing {

constexpr double single(float value) { return static_cast<double>(value); }

// A band of the relative flashing margin DPFLASH, closed above: the seed
// holds for margins above the previous band's bound up to `upper`.
struct MarginBand {
    double upper;
    double vapourFraction;
};

// BETACR seed: the closer the water is to saturation, the more vapour.
inline constexpr MarginBand kVapourFractionSeeds[] = {
    {0.5, single(0.8f)},         {single(0.6f), 0.75},       {single(0.7f), single(0.7f)},
    {single(0.8f), single(0.6f)}, {single(0.9f), 0.5},        {single(0.95f), single(0.35f)},
};

// A band of the vapour fraction, closed below: the seed holds from `lower`
// up to (not including) the previous band's bound, the first up to 1.
struct FractionBand {
    double lower;
    double exponent;
};

// KcrMix seed: the less vapour, the larger the mixture's critical exponent.
inline constexpr FractionBand kExponentSeeds[] = {
    {single(0.7f), single(1.6f)}, {0.5, single(2.2f)}, {single(0.3f), single(2.8f)},
    {single(0.2f), 4.0},          {single(0.15f), 5.0},
};

}  // namespace halvo::run::flashing
