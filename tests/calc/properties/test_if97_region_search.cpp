// Region searches of the implicit phase.
#include <gtest/gtest.h>

#include <string>

#include "calc/properties/if97_backward.h"
#include "calc/properties/if97_basic.h"
#include "calc/properties/if97_region_search.h"
#include "calc/properties/property_records.h"
#include "tests/calc/properties/message_capture.h"

namespace halvo::properties {
namespace {

constexpr int kUnset = -1;

int regionOfPT(double p, double t)
{
    WSPCOM.IERRW = 0;
    int region = kUnset;
    IF97RGPT(p, t, region);
    return region;
}

std::string lastLine(const std::string& text)
{
    std::string body = text;
    while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) body.pop_back();
    return body.substr(body.find_last_of('\n') + 1);
}

TEST(If97RegionSearchPT, QuotedCases)
{
    const struct { double p, t; int region; } cases[] = {
        {1e6, 100.0, 1},
        {1e6, 200.0, 2},
        {if97SaturationPressure(150.0) * 1.0005, 150.0, 4},
        {if97SaturationPressure(150.0) * 0.9985, 150.0, 2},
        {if97SaturationPressure(150.0) * 1.0015, 150.0, 1},
        {30e6, 100.0, 1},
        {30e6, 400.0, 3},  // the 2-3 boundary pressure of 400 degC is about 24.2 MPa
        {20e6, 400.0, 2},
        {30e6, 700.0, 2},
        {5e6, 1200.0, 5},
        {100e6, 0.0, 1},    // both range limits are inclusive
        {10e6, 2000.0, 5},
        {100.0, 400.0, 2},  // low pressures are region 2 above 350 degC
    };
    for (const auto& c : cases) {
        EXPECT_EQ(regionOfPT(c.p, c.t), c.region) << c.p << " Pa " << c.t << " degC";
        EXPECT_EQ(WSPCOM.IERRW, 0);
    }
}

// Outside the range of IF97 the search reports 1003 and writes no region;
// below the triple-point pressure at low temperature, too (no silent empty state).
TEST(If97RegionSearchPT, OutsideTheFormulationReports1003)
{
    const struct { double p, t; } cases[] = {
        {20e6, 1200.0}, {101e6, 500.0}, {1e6, -1.0}, {1e6, 2001.0}, {500.0, 20.0}, {0.0, 400.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(regionOfPT(c.p, c.t), kUnset) << c.p << " Pa " << c.t << " degC";
        EXPECT_EQ(WSPCOM.IERRW, 1003);
    }
}

TEST(If97RegionSearchPH, RegionsAndSubregions)
{
    const double hSat1 = if97Region1(30e6, 350.0).h;
    const double h23 = if97Region2(30e6, if97B23Temperature(30e6)).h;
    const double hBc = if97B2bcEnthalpy(8e6);
    const struct { double p, h; int region, subregion; } cases[] = {
        {1e6, 500e3, 1, kUnset},
        {1e6, 3000e3, 2, kSubregion2a},
        {5e6, 2900e3, 2, kSubregion2b},   // 2b whatever the enthalpy up to 6.55 MPa
        {5e6, 3800e3, 2, kSubregion2b},
        {8e6, hBc - 10e3, 2, kSubregion2c},
        {8e6, hBc + 10e3, 2, kSubregion2b},
        {1e6, if97Region5(1e6, 1000.0).h, 5, kUnset},
        {30e6, hSat1 - 1e3, 1, kUnset},
        {30e6, 0.5 * (hSat1 + h23), 3, kUnset},
        {30e6, h23 + 1e3, 2, kSubregion2c},
    };
    for (const auto& c : cases) {
        WSPCOM.IERRW = 0;
        int region = kUnset, subregion = kUnset;
        IF97RGPH(c.p, c.h, region, subregion);
        EXPECT_EQ(region, c.region) << c.p << " Pa " << c.h << " J/kg";
        EXPECT_EQ(subregion, c.subregion) << c.p << " Pa " << c.h << " J/kg";
        EXPECT_EQ(WSPCOM.IERRW, 0);
    }
}

TEST(If97RegionSearchPH, WetStateReports3004WithTheEnthalpyOnTheLastLine)
{
    testing::MessageCapture capture;
    int region = kUnset, subregion = kUnset;
    IF97RGPH(1e6, 2.0e6, region, subregion);
    EXPECT_EQ(WSPCOM.IERRW, 3004);
    EXPECT_EQ(region, kUnset);
    EXPECT_EQ(lastLine(capture.text()).rfind("  0.2000D+07", 0), 0u) << capture.text();
}

TEST(If97RegionSearchPS, RegionsSubregionsAndWetState)
{
    const struct { double p, s; int region, subregion; } cases[] = {
        {1e6, 1000.0, 1, kUnset},
        {3e6, 7000.0, 2, kSubregion2a},
        {8e6, 5900.0, 2, kSubregion2b},
        {8e6, 5800.0, 2, kSubregion2c},
        {1e6, if97Region5(1e6, 1500.0).s, 5, kUnset},
    };
    for (const auto& c : cases) {
        WSPCOM.IERRW = 0;
        int region = kUnset, subregion = kUnset;
        IF97RGPS(c.p, c.s, region, subregion);
        EXPECT_EQ(region, c.region) << c.p << " Pa " << c.s;
        EXPECT_EQ(subregion, c.subregion) << c.p << " Pa " << c.s;
        EXPECT_EQ(WSPCOM.IERRW, 0);
    }
    WSPCOM.IERRW = 0;
    int region = kUnset, subregion = kUnset;
    IF97RGPS(1e6, 4000.0, region, subregion);
    EXPECT_EQ(WSPCOM.IERRW, 2003);
    EXPECT_EQ(region, kUnset);
}

TEST(If97RegionSearchPHPS, BelowTheTriplePointOutsideRegion5Reports1003)
{
    int region = kUnset, subregion = kUnset;
    WSPCOM.IERRW = 0;
    IF97RGPH(500.0, 2.5e6, region, subregion);
    EXPECT_EQ(WSPCOM.IERRW, 1003);
    WSPCOM.IERRW = 0;
    IF97RGPS(500.0, 9000.0, region, subregion);
    EXPECT_EQ(WSPCOM.IERRW, 1003);
    EXPECT_EQ(region, kUnset);
    EXPECT_EQ(subregion, kUnset);
}

}  // namespace
}  // namespace halvo::properties
