/*
 * Checks the number-to-text helpers and the composite Format function against tables of exact
 * strings. FormatFloat and FormatDouble give the shortest digits that read back as the same value,
 * FormatInt prints plain decimal, and Format replaces {index} or {index:specifier} with its
 * arguments. Malformed formats have to throw std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Engine/Core/Format.h"

namespace engine {
namespace {

TEST(FormatFloatTest, ShortestRoundTripGeneralFormat) {
  struct Case {
    float value;
    const char* text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // The switch to an exponent lies between 0.0001 and 1e-5 at the small end. At the large end the
  // digits matter too: 1e7 turns to 1E+07, while 16777216, equally long but with eight significant
  // digits, stays plain.
  const Case cases[] = {
      {12.0f, "12"},
      {12.5f, "12.5"},
      {0.1f, "0.1"},
      {-3.25f, "-3.25"},
      {1.0f / 3.0f, "0.33333334"},
      {100.0f, "100"},
      {0.0001f, "0.0001"},
      {0.00012345f, "0.00012345"},
      {1e-5f, "1E-05"},
      {1.5e-7f, "1.5E-07"},
      {1234567.0f, "1234567"},
      {16777216.0f, "16777216"},
      {1e7f, "1E+07"},
      {3.4028235e38f, "3.4028235E+38"},
      {std::numeric_limits<float>::denorm_min(), "1E-45"},
      {0.0f, "0"},
      {-0.0f, "-0"},
      {std::numeric_limits<float>::quiet_NaN(), "NaN"},
      {inf, "Infinity"},
      {-inf, "-Infinity"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatFloat(c.value), c.text);
}

TEST(FormatFloatTest, TextReadsBackAsTheSameFloat) {
  // 16777217 has no float of its own; the literal is already rounded to 16777216 before it is
  // formatted.
  const float values[] = {0.1f, 1.0f / 3.0f, 123.456f, 9.999999e-5f, 7.0e12f, -2.5e-20f, 16777217.0f};
  for (float v : values) EXPECT_EQ(std::stof(FormatFloat(v)), v) << FormatFloat(v);
}

TEST(FormatDoubleTest, ShortestRoundTripGeneralFormat) {
  struct Case {
    double value;
    const char* text;
  };
  // 1e14 is written out and 1e15 takes an exponent. Widening 0.1f to double exposes the float's
  // rounding error, hence the long last case.
  const Case cases[] = {
      {0.1, "0.1"},
      {1.0 / 3.0, "0.3333333333333333"},
      {123456789.125, "123456789.125"},
      {1e14, "100000000000000"},
      {1e15, "1E+15"},
      {123456789012345678.0, "1.2345678901234568E+17"},
      {2.5e-5, "2.5E-05"},
      {static_cast<double>(0.1f), "0.10000000149011612"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDouble(c.value), c.text);
}

TEST(FormatIntTest, Decimal) {
  EXPECT_EQ(FormatInt(0), "0");
  EXPECT_EQ(FormatInt(-42), "-42");
  // The magnitude of LLONG_MIN does not fit in a long long, so negating the value before printing
  // would overflow.
  EXPECT_EQ(FormatInt(LLONG_MIN), "-9223372036854775808");
}

TEST(FormatTest, CompositeFormatting) {
  const char* nullText = nullptr;
  struct Case {
    std::string actual;
    const char* expected;
  };
  // Doubled braces stand for one literal brace: in {{{0}}} the first pair gives {, then {0} gives
  // 7, then the last pair gives }. A null C string prints as nothing, and unsigned char prints as
  // a number where char prints as a character.
  const Case cases[] = {
      {Format("Wave Completed: {0}, Wave {1}", "Forest", 3), "Wave Completed: Forest, Wave 3"},
      {Format("{1}-{0}-{1}", "a", "b"), "b-a-b"},
      {Format("{0}/{1}", 12.5f, 40), "12.5/40"},
      {Format("{0}", 0.1f), "0.1"},
      {Format("{0}", 0.1), "0.1"},
      {Format("{0} {1}", true, false), "True False"},
      {Format("{0}{1}{2}", std::string("x"), std::string_view("y"), 'z'), "xyz"},
      {Format("[{0}]", nullText), "[]"},
      {Format("{0} {1}", 42u, static_cast<unsigned char>(200)), "42 200"},
      {Format("{{0}} {{{0}}}", 7), "{0} {7}"},
      {Format("}}{{"), "}{"},
      {Format("no arguments"), "no arguments"},
      {Format("{0}%", 61), "61%"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatTest, FormatSpecifiers) {
  struct Case {
    std::string actual;
    const char* expected;
  };
  // Rounding works on the stored binary value: 2.25 and 0.125f are exact halves, while 2.675 is
  // stored slightly below and gives 2.67. F and N default to two decimals. D pads digits without
  // counting the sign, so -5 with D3 is -005. 1e20 is beyond long long, so F0 cannot go through
  // such an integer.
  const Case cases[] = {
      {Format("{0:F2}", 3.14159f), "3.14"},
      {Format("{0:F}", 2.0), "2.00"},
      {Format("{0:f1}", 2.25), "2.3"},  // an exact half rounds away from zero
      {Format("{0:F2}", 0.125f), "0.13"},
      {Format("{0:F0}", 2.5), "3"},
      {Format("{0:F0}", -2.5), "-3"},
      {Format("{0:F0}", 0.5f), "1"},
      {Format("{0:F0}", 99.5), "100"},
      {Format("{0:F2}", 1.005f), "1.00"},  // 1.005f is stored just below 1.005
      {Format("{0:F2}", 2.675), "2.67"},
      {Format("{0:F1}", 12.0f), "12.0"},
      {Format("{0:F2}", 5), "5.00"},
      {Format("{0:F2}", -0.001), "-0.00"},
      {Format("{0:F3}", -7), "-7.000"},
      {Format("{0:F0}", 1e20), "100000000000000000000"},
      {Format("{0:F2}", std::numeric_limits<double>::infinity()), "Infinity"},
      {Format("{0:D3}", 5), "005"},
      {Format("{0:D3}", -5), "-005"},
      {Format("{0:D2}", 1234), "1234"},
      {Format("{0:D}", LLONG_MIN), "-9223372036854775808"},
      {Format("{0:N0}", 1234567), "1,234,567"},
      {Format("{0:N0}", 999), "999"},
      {Format("{0:N0}", -1234), "-1,234"},
      {Format("{0:N2}", -1234.5678), "-1,234.57"},
      {Format("{0:N}", 1000000.0f), "1,000,000.00"},
      {Format("{0:N0}", 1234.5f), "1,235"},
      {Format("{0:G}", 0.5f), "0.5"},
      {Format("{0:F2} {0}", 1.5f), "1.50 1.5"},
      {Format("{0:F2}", "text"), "text"},  // strings ignore the specifier
  };
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatTest, MalformedFormatsThrowWithTheReason) {
  struct Case {
    const char* format;
    const char* reason;
  };
  const Case cases[] = {
      {"{1}", "argument index 1 out of range"},
      {"{0} {", "unclosed '{'"},
      {"{0", "unclosed '{'"},
      {"a } b", "lone '}'"},
      {"{x}", "bad argument index \"x\""},
      {"{}", "bad argument index"},
      {"{-1}", "bad argument index"},
      {"{0,5}", "bad argument index"},
      {"{0:X2}", "unsupported format specifier \"X2\""},
      {"{0:F1x}", "bad format specifier"},
      {"{0:F100}", "bad format specifier"},
      {"{0:G3}", "unsupported format specifier"},
  };
  for (const auto& c : cases) {
    try {
      // One argument is passed, so index 1 is already out of range.
      Format(c.format, 1);
      ADD_FAILURE() << c.format << " did not throw";
    } catch (const std::invalid_argument& e) {
      std::string what = e.what();
      EXPECT_NE(what.find(c.reason), std::string::npos) << what;
      EXPECT_NE(what.find(c.format), std::string::npos) << what << " should quote the format";
    }
  }
  // D takes integers; a floating-point argument is refused, not truncated.
  EXPECT_THROW(Format("{0:D2}", 1.5), std::invalid_argument);
  EXPECT_THROW(Format("{0:D2}", 1.5f), std::invalid_argument);
}

}  // namespace
}  // namespace engine
