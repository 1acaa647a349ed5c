/*
 * Checks float colours, their 8-bit form, the HSV conversions and the HTML hex text. Float
 * channels may leave the 0 to 1 range during arithmetic, while conversion to bytes or hex text
 * clamps and rounds them. Computed float results are mostly compared through the tolerance helper,
 * bytes and strings exactly.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Color.h"
#include "MathTestUtil.h"

namespace engine {
namespace {

TEST(ColorTest, ArithmeticAndLerp) {
  Color a(0.2f, 0.4f, 0.6f, 1.0f);
  Color b(0.6f, 0.2f, 0.0f, 0.5f);
  // Sums are not clamped: alpha 1 + 0.5 stays 1.5.
  EXPECT_TRUE(Near(a + b, Color(0.8f, 0.6f, 0.6f, 1.5f)));
  EXPECT_TRUE(Near(a - b, Color(-0.4f, 0.2f, 0.6f, 0.5f)));
  EXPECT_TRUE(Near(a * b, Color(0.12f, 0.08f, 0.0f, 0.5f)));
  EXPECT_TRUE(Near(a * 2.0f, Color(0.4f, 0.8f, 1.2f, 2.0f)));
  EXPECT_TRUE(Near(Color::Lerp(a, b, 0.5f), Color(0.4f, 0.3f, 0.3f, 0.75f)));
  EXPECT_EQ(Color::Lerp(a, b, 3.0f), b);
  // At t = 2 the result is a + 2 * (b - a), so red is 0.2 + 0.8 = 1 and blue is 0.6 - 1.2 = -0.6.
  // The clamped form above stops at b.
  EXPECT_TRUE(Near(Color::LerpUnclamped(a, b, 2.0f), Color(1.0f, 0.0f, -0.6f, 0.0f)));
  EXPECT_EQ(Color(), Color::black);
  EXPECT_EQ(Color::clear.a, 0.0f);
  EXPECT_EQ(Color::grey, Color::gray);
}

TEST(ColorTest, Color32RoundsAndClamps) {
  // 0.5 * 255 = 127.5 rounds up to 128; truncation would give 127.
  EXPECT_EQ(Color32::FromColor(Color(1, 0.5f, 0, 0.2f)), Color32(255, 128, 0, 51));
  EXPECT_EQ(Color32::FromColor(Color(2, -1, 0.25f, 1)), Color32(255, 0, 64, 255));
  const Color32 samples[] = {{0, 0, 0, 0}, {255, 255, 255, 255}, {1, 127, 128, 254}, {17, 34, 51, 68}};
  for (const auto& c : samples) EXPECT_EQ(Color32::FromColor(c.ToColor()), c);
}

TEST(ColorTest, HsvRoundTrip) {
  struct Case {
    Color rgb;
    float h, s, v;
  };
  // For (0.2, 0.6, 0.4) the spread is 0.4 and green is largest, so hue is (2 + (0.4 - 0.2) / 0.4)
  // / 6 = 5/12 and saturation is 0.4 / 0.6 = 2/3. Greys have no hue and report 0.
  const Case cases[] = {
      {Color::red, 0, 1, 1},
      {Color::green, 1.0f / 3.0f, 1, 1},
      {Color::blue, 2.0f / 3.0f, 1, 1},
      {Color::magenta, 5.0f / 6.0f, 1, 1},
      {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
      {Color(0.2f, 0.6f, 0.4f), 5.0f / 12.0f, 2.0f / 3.0f, 0.6f},
      {Color::gray, 0, 0, 0.5f},
      {Color::black, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // No expected value is negative, so an output that is never written fails the checks.
    float h = -1, s = -1, v = -1;
    Color::RGBToHSV(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f) << ::testing::PrintToString(c.rgb);
    EXPECT_NEAR(s, c.s, 1e-5f) << ::testing::PrintToString(c.rgb);
    EXPECT_NEAR(v, c.v, 1e-5f) << ::testing::PrintToString(c.rgb);
    EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), c.rgb));
  }
  EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1, 1), Color::red));  // hue wraps
  // The last argument decides whether a value above 1 survives: 2 is kept with true and cut to 1
  // with false.
  EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2, true), Color(2, 2, 2)));
  EXPECT_TRUE(Near(Color::HSVToRGB(0, 0, 2, false), Color::white));
}

TEST(ColorTest, HtmlStrings) {
  struct Case {
    const char* text;
    bool ok;
    Color32 expected;
  };
  const Case cases[] = {
      {"#FF8000", true, {255, 128, 0, 255}},
      {"#ff800080", true, {255, 128, 0, 128}},
      {"#000000", true, {0, 0, 0, 255}},
      {"FF8000", false, {}},
      {"#FFF", false, {}},
      {"#FF80001", false, {}},
      {"#GG0000", false, {}},
      {"", false, {}},
  };
  for (const auto& c : cases) {
    // Cyan matches no expected row, so a failed parse that writes to its output shows up below.
    Color color = Color::cyan;
    EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text, color), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(Color32::FromColor(color), c.expected) << c.text;
    } else {
      EXPECT_EQ(color, Color::cyan) << c.text << " must leave the colour alone";
    }
  }
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGBA(Color(1, 0.5f, 0, 0)), "FF800000");
  EXPECT_EQ(ColorUtility::ToHtmlStringRGB(Color(2, -1, 0.0627451f)), "FF0010");
}

}  // namespace
}  // namespace engine
