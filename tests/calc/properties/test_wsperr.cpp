/*
 * Tests WSPERR, which stores its error code in WSPCOM.IERRW and writes a message block of CR LF
 * lines: a title with the code, then phase, input-code and value lines whose layout depends on the
 * code, with values in D-exponent form. Each test opens a MessageCapture before the call and
 * compares the text it gathered. A code with no message text only sets IERRW, and a closed output
 * unit loses the text but keeps the code.
 */
#include "calc/properties/wsperr.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/properties/property_records.h"
#include "message_capture.h"

namespace halvo::properties {
namespace {

using testing::MessageCapture;

TEST(Wsperr, ExplicitPhaseBlockOfLiquidAbovePressureLimit) {
    MessageCapture capture;
    // The limit comes in v1 and the pressure in v3, and the line prints them pressure first:
    // 23.0e6 shows as 0.2300D+08 > 0.2206D+08.
    WSPERR(1, 21, 1001, 22.064e6, 0.0, 23.0e6);
    EXPECT_EQ(WSPCOM.IERRW, 1001);
    EXPECT_EQ(capture.text(),
              " !ERROR 1001 WATERSTEAMPROP: invalid explicit phase\r\n"
              " Phase: liquid     Input code:    21\r\n"
              " Pressure:   0.2300D+08 >  0.2206D+08\r\n");
}

TEST(Wsperr, LayoutsOfTheDifferentBlockShapes) {
    struct Case {
        int phase, icode, code;
        double v1, v2, v3;
        const char* expected;
    };
    // Each value prints with four significant digits, so 350.001 in the 4001 case appears as
    // 0.3500D+03, the same as 350.0.
    const Case cases[] = {
        // values on the phase line; a three-digit code and a zero value
        {0, 1, 901, 0.0, 0.0, 0.0,
         " !ERROR 901 WATERSTEAMPROP: invalid phase for saturation properties\r\n"
         " Phase: implicit   Input code:     1 Temperature:   0.0000D+00\r\n"},
        // two value lines after the phase line
        {3, 16, 4001, 0.0, 350.0, 350.001,
         " !ERROR 4001 WATERSTEAMPROP: temperature out of saturation line limits\r\n"
         " Phase: wet steam  Input code:    16\r\n"
         " Min. temperature:   0.0000D+00 Max. temperature:   0.3500D+03\r\n"
         " Temperature:  0.3500D+03\r\n"},
        // the phase line preceded by one extra blank
        {2, 25, 3000, 1.0e6, -1.5, 0.0,
         " !ERROR 3000 WATERSTEAMPROP: f(P,H) for saturation line invalid\r\n"
         "  Phase: steam      Input code:    25 Pressure:   0.1000D+07 Enthalpy:  -0.1500D+01\r\n"},
        // no phase line; the given enthalpy opens the last line
        {0, 25, 3004, 1.0e6, 2.0e6, 1.5e6,
         " !ERROR 3004 WATERSTEAMPROP: wet steam is impossible\r\n"
         " Input code:    25\r\n"
         " Liquid saturation enthalpy:   0.1000D+07 < enthalpy: \r\n"
         "  0.1500D+07 < steam saturation enthalpy:   0.2000D+07\r\n"},
        // the title line only, whatever phase and input code
        {1, 56, 5003, 1.0, 2.0, 3.0,
         " !ERROR 5003 WATERSTEAMPROP: Steam quality @ enthalpy - invalid input for wet steam\r\n"},
        {1, 5, 4014, 1.0, 2.0, 3.0,
         " !ERROR 4014 WATERSTEAMPROP: saturation enthalpy is invalid input\r\n"
         " Phase: liquid     Input code:     5\r\n"},
        // transport blocks: 6002 alone has a leading blank before " Density:"
        {2, 21, 6001, 2.0, 850.0, 1.0e6,
         " !ERROR 6001 WATERSTEAMPROP: invalid range for thermal conductivity\r\n"
         " Density:  0.2000D+01 Temperature:  0.8500D+03\r\n"
         " Pressure:  0.1000D+07\r\n"},
        {2, 21, 6002, 300.0, 373.0, 2.2e7,
         " !ERROR 6002 WATERSTEAMPROP: invalid region definition for thermal conductivity near saturation line\r\n"
         "  Density:  0.3000D+03 Temperature:  0.3730D+03\r\n"
         " Pressure:  0.2200D+08\r\n"},
        {1, 21, 6003, 1.0e4, 20.0, 1.0e6,
         " !ERROR 6003 WATERSTEAMPROP: invalid range for dynamic viscosity\r\n"
         " Density:  0.1000D+05 Temperature:  0.2000D+02\r\n"
         " Pressure:  0.1000D+07\r\n"},
        // solver messages: one line, no library prefix
        {1, 25, 703, 0.0, 0.0, 0.0, " !ERROR 703 NEQNF: ITERATION HAS NOT MADE GOOD PROGRESS\r\n"},
        {1, 25, 704, 0.0, 0.0, 0.0,
         " !ERROR 704 ZREAL:FAILURE TO CONVERGE, MAXIMUM NUMBER OF ITERATIONS IS EXCEEDED\r\n"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so each comparison sees only that call's block.
        MessageCapture capture;
        WSPERR(c.phase, c.icode, c.code, c.v1, c.v2, c.v3);
        EXPECT_EQ(WSPCOM.IERRW, c.code);
        // The streamed code names the failing case, since the loop gives no other label.
        EXPECT_EQ(capture.text(), c.expected) << "code " << c.code;
    }
}

TEST(Wsperr, UnnamedPhaseKeepsTheNameWrittenLast) {
    MessageCapture capture;
    WSPERR(2, 21, 905, 1.0e5, 20.0, 0.0);
    // Phase 7 has no name, so its phase line repeats "steam" from the call before. The search
    // below finds that line twice.
    WSPERR(7, 21, 905, 1.0e5, 20.0, 0.0);
    const std::string line = " Phase: steam      Input code:    21\r\n";
    const std::string text = capture.text();
    const auto first = text.find(line);
    ASSERT_NE(first, std::string::npos) << text;
    // Searching again from just past the first hit finds the second block's line, not the first
    // one again.
    EXPECT_NE(text.find(line, first + 1), std::string::npos) << text;
}

TEST(Wsperr, CodeWithoutTextOnlySetsTheCode) {
    MessageCapture capture;
    WSPERR(1, 21, 1234, 1.0, 2.0, 3.0);
    EXPECT_EQ(WSPCOM.IERRW, 1234);
    // Code 1234 has no text, so nothing at all is written, not even a title line.
    EXPECT_EQ(capture.text(), "");
}

TEST(Wsperr, ClosedUnitDropsTheTextButKeepsTheCode) {
    // Unit 78 is not opened in this test. The checks show the message is dropped without the call
    // opening the unit.
    WSPCOM.IUNITW = 78;
    WSPERR(1, 21, 1001, 22.064e6, 0.0, 23.0e6);
    EXPECT_EQ(WSPCOM.IERRW, 1001);
    EXPECT_FALSE(io::units().isOpen(78));
}

}  // namespace
}  // namespace halvo::properties
