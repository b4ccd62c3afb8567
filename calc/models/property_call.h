#pragma once
// A single-state call of the property routine for the models: the given
// values in, the outputs the models use out. Pressures absolute in Pa,
// temperatures in degC.

#include <cstdint>

namespace halvo::models {

inline constexpr int kLiquid = 1;
inline constexpr int kSteam = 2;
// Input codes: saturation by temperature, by pressure; state by (P, T), by (P, S).
inline constexpr int kSaturationByT = 1;
inline constexpr int kSaturationByP = 2;
inline constexpr int kStateByPT = 21;
inline constexpr int kStateByPS = 24;

struct PropertyState {
    double P = 0.0;
    double T = 0.0;
    double V = 0.0;
    double S = 0.0;
    double H = 0.0;
    double VISC = 0.0;
    std::int32_t IERR = 0;  // no output may be used when it is not 0
};

struct PropertyInput {
    int phase = kSteam;
    int icode = kStateByPT;
    double P = 0.0;
    double T = 0.0;
    double S = 0.0;
    bool transport = false;  // viscosity wanted
};

PropertyState waterSteam(const PropertyInput& input, std::int32_t unit);

}  // namespace halvo::models
