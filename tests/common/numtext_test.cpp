#include "numtext/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace numtext;

struct MaskCase {
  double value;
  const char* mask;
  const char* expected;
};

// The masks the windows use, with values taken from the windows' own examples.
TEST(FormatMask, MasksOfTheWindows) {
  const MaskCase cases[] = {
      {654374.0, "#.000e+##", "6.544e+5"},      // Reynolds number per ft at 15000 ft, 150 ft/s
      {1.0e6, "#.000e+##", "1.000e+6"},
      {9.9996e5, "#.000e+##", "1.000e+6"},      // mantissa renormalised after rounding
      {0.0, "#.000e+##", ".000e+0"},            // exponent 0 has one digit
      {1.225, "#.000e+##", "1.225e+0"},
      {0.0014962, "#.###e+##", "1.496e-3"},
      {3.43e-7, "#.###e+##", "3.43e-7"},        // optional decimals drop trailing zeros
      {2.12989e-5, "#.###e+##", "2.13e-5"},
      {-2.5e-3, "#.###e+##", "-2.5e-3"},
      {0.141863, "#.000", ".142"},              // no zero before the point
      {0.5, "#.000", ".500"},
      {465.2196, "###.##", "465.22"},
      {1194.754, "####.##", "1194.75"},
      {57192.42, "####.#", "57192.4"},
      {16.8321, "###.000", "16.832"},
      {0.99602, "0.####", "0.996"},
      {0.99, "0.####", "0.99"},
      {1.0, "0.####", "1."},                    // the point stands without decimals
      {150.0, "###0.##", "150."},
      {45.72, "###0.##", "45.72"},
      {0.12, "#0.0###", "0.12"},
      {0.0, "#0.0###", "0.0"},
      {0.123456, "#0.0###", "0.1235"},
      {0.0, "0.000", "0.000"},
      {-0.12, "0.000", "-0.120"},
      {-0.00001, "0.0000", "0.0000"},           // no "-0.0000"
      {0.0, "0.0####", "0.0"},
      {0.00123, "0.0####", "0.00123"},
      {0.0, "##", ""},                          // all optional digits: zero shows nothing
      {5.0, "##", "5"},
      {12.0, "##", "12"},
      {3.0, "###.0", "3.0"},
      {0.5, "###.0", ".5"},
      {12.345, "###.## deg", "12.35 deg"},      // literal text after the number
      {-3.0, "###.## deg", "-3. deg"},
      {12.0, "00##", "0012"},                   // leftmost 0 fixes four integer digits
      {4412.0, "00##", "4412"},
      {5.0, "0#", "05"},
      {12.0, "0#", "12"},
      {0.0, "#####", ""},
      {23012.0, "#####", "23012"},
      {12.0, "000##", "00012"},
      {29.72, "##.#", "29.7"},
      {1.58685, "0.0#", "1.59"},
      {16.0, "#0.0", "16.0"},
      {2.675, "0.00", "2.68"},                  // halves away from zero after 15 digits
      {0.125, "0.00", "0.13"},
      {-0.125, "0.00", "-0.13"},
      {999.96, "###.#", "1000."},
      {0.05, "0.00", "0.05"},
      {-15.0, "0.00", "-15.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(formatMask(c.value, c.mask), c.expected) << c.value << " through \"" << c.mask << "\"";
}

TEST(FormatMask, NonFiniteValuesDoNotBreak) {
  EXPECT_EQ(formatMask(std::numeric_limits<double>::quiet_NaN(), "0.000"), "NaN");
  EXPECT_EQ(formatMask(std::numeric_limits<double>::infinity(), "#.000e+##"), "Inf");
  EXPECT_EQ(formatMask(-std::numeric_limits<double>::infinity(), "0.0"), "-Inf");
  EXPECT_EQ(formatMask(1e300, "#.000e+##"), "1.000e+300");
  EXPECT_EQ(formatMask(1e20, "0").size(), 21u);
}

TEST(GeneralForm, ShortestWithFifteenDigits) {
  EXPECT_EQ(generalForm(0.1), "0.1");
  EXPECT_EQ(generalForm(6.0), "6");
  EXPECT_EQ(generalForm(0.1 * 6), "0.6");
  EXPECT_EQ(generalForm(528.68), "528.68");
  EXPECT_EQ(generalForm(-0.5), "-0.5");
  EXPECT_EQ(generalForm(-0.0), "0");
  EXPECT_EQ(generalForm(1.0 / 3.0), "0.333333333333333");
  EXPECT_EQ(generalForm(1e20), "1e+20");
}

TEST(PrintForm, LeadingBlankAndNoLeadingZero) {
  EXPECT_EQ(printForm(1.0), " 1");
  EXPECT_EQ(printForm(0.5), " .5");
  EXPECT_EQ(printForm(-0.5), "-.5");
  EXPECT_EQ(printForm(121.0), " 121");
  EXPECT_EQ(printForm(0.0), " 0");
  EXPECT_EQ(printForm(0.1 * 6), " .6");
  EXPECT_EQ(printField(3.0), " 3 ");
  EXPECT_EQ(printField(-0.5), "-.5 ");
  EXPECT_EQ(printField(121.0) + printField(81.0), " 121  81 ");
  EXPECT_EQ(printField(121.5), " 121.5 ");
}

TEST(LeadingNumber, ReadsTheLeadingNumberOnly) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"", 0.0},     {"abc", 0.0},   {"  12abc", 12.0}, {"1e", 1.0},      {"1e5x", 1e5},
      {"-.5", -0.5}, {"1.5.3", 1.5}, {"+7", 7.0},       {"1d2", 100.0},   {" \t3", 3.0},
      {"3.", 3.0},   {"-", 0.0},     {".", 0.0},        {"1e+", 1.0},     {" 121 ", 121.0},
      {"6e6", 6e6},  {"2.5e-3 m", 2.5e-3},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.expected) << '"' << c.text << '"';
  EXPECT_TRUE(std::isinf(leadingNumber("1e400")));
  EXPECT_EQ(leadingNumber("1e-400"), 0.0);
}

TEST(WholeNumber, WholeTextMustBeANumber) {
  EXPECT_EQ(wholeNumber("1e6"), 1e6);
  EXPECT_EQ(wholeNumber(" 2.5 "), 2.5);
  EXPECT_EQ(wholeNumber("1.000e+6"), 1e6);
  EXPECT_EQ(wholeNumber("-.5"), -0.5);
  EXPECT_EQ(wholeNumber("3."), 3.0);
  for (const char* bad : {"", " ", "abc", "1e", "12x", ".", "-", "1 2", "1e400", "1d2"})
    EXPECT_FALSE(wholeNumber(bad).has_value()) << '"' << bad << '"';
}

TEST(RoundToInt16, HalvesToEvenWithRangeCheck) {
  EXPECT_EQ(roundToInt16(2.5), 2);
  EXPECT_EQ(roundToInt16(3.5), 4);
  EXPECT_EQ(roundToInt16(-2.5), -2);
  EXPECT_EQ(roundToInt16(-3.5), -4);
  EXPECT_EQ(roundToInt16(120.6), 121);
  EXPECT_EQ(roundToInt16(32767.4), 32767);
  EXPECT_EQ(roundToInt16(-32768.0), -32768);
  EXPECT_FALSE(roundToInt16(32767.5).has_value());
  EXPECT_FALSE(roundToInt16(1e30).has_value());
  EXPECT_FALSE(roundToInt16(std::numeric_limits<double>::quiet_NaN()).has_value());
}
