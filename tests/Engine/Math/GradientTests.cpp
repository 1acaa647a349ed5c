/*
 * Checks colour gradients, whose colour keys and alpha keys are separate lists with their own
 * times, combined when the gradient is evaluated. Blend mode interpolates between neighbouring
 * keys, fixed mode picks a single key, and times beyond the ends hold the end keys.
 */
#include <gtest/gtest.h>

#include "Engine/Math/Gradient.h"
#include "MathTestUtil.h"

namespace engine {
namespace {

TEST(GradientTest, NewGradientIsOpaqueWhite) {
  Gradient g;
  EXPECT_EQ(g.Evaluate(0), Color::white);
  EXPECT_EQ(g.Evaluate(0.7f), Color::white);
}

TEST(GradientTest, BlendInterpolatesColourAndAlphaSeparately) {
  Gradient g;
  g.SetKeys({{Color::red, 0}, {Color::blue, 1}}, {{1, 0}, {0, 0.5f}});
  struct Case {
    float t;
    Color expected;
  };
  // At t = 0.25 the colour is a quarter of the way to blue, but alpha is already halfway to its
  // key at 0.5. Past 0.5 alpha holds 0.
  const Case cases[] = {
      {0, {1, 0, 0, 1}},          {0.25f, {0.75f, 0, 0.25f, 0.5f}},
      {0.5f, {0.5f, 0, 0.5f, 0}}, {1, {0, 0, 1, 0}},
      {-2, {1, 0, 0, 1}},         {5, {0, 0, 1, 0}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(g.Evaluate(c.t), c.expected)) << "t = " << c.t;
}

TEST(GradientTest, KeysAreSortedAndEndsHold) {
  Gradient g;
  g.SetKeys({{Color::green, 0.8f}, {Color::red, 0.2f}}, {});
  EXPECT_EQ(g.colorKeys().front().time, 0.2f);
  EXPECT_TRUE(Near(g.Evaluate(0.1f), Color::red));
  EXPECT_TRUE(Near(g.Evaluate(0.5f), Color(0.5f, 0.5f, 0, 1)));
  EXPECT_TRUE(Near(g.Evaluate(0.9f), Color::green));
  // An empty alpha list is replaced by a single opaque key.
  ASSERT_EQ(g.alphaKeys().size(), 1u);
  EXPECT_EQ(g.Evaluate(0.5f).a, 1);
}

TEST(GradientTest, FixedModeTakesTheFirstKeyAtOrAfterT) {
  Gradient g;
  g.mode = GradientMode::Fixed;
  g.SetKeys({{Color::red, 0.25f}, {Color::green, 0.75f}, {Color::blue, 1}}, {{1, 0}, {0.5f, 0.5f}});
  struct Case {
    float t;
    Color expected;
  };
  // At t = 0.3 the next colour key is green at 0.75. Alpha has no key after 0.5, so later times
  // keep its last value.
  const Case cases[] = {
      {0.1f, {1, 0, 0, 0.5f}},  {0.25f, {1, 0, 0, 0.5f}}, {0.3f, {0, 1, 0, 0.5f}},
      {0.75f, {0, 1, 0, 0.5f}}, {0.8f, {0, 0, 1, 0.5f}},  {0, {1, 0, 0, 1}},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(g.Evaluate(c.t), c.expected)) << "t = " << c.t;
}

}  // namespace
}  // namespace engine
