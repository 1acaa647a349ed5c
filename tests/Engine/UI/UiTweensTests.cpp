/*
 * Checks the tweens that fade, fill and colour UI components, driven by ticking the fixture's
 * world in steps of 0.1 seconds. Linear easing makes the halfway values predictable, and running
 * past the duration shows that the end is reached exactly. The target component is also the key by
 * which tweens are killed or dropped.
 */
#include "Engine/Math/MathTestUtil.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/UiTestSupport.h"
#include "Engine/UI/UiTweens.h"

namespace engine {
namespace {

class UiTweensTest : public UiFixture {
 protected:
  void Run(float seconds) {
    // Adding 0.5 before the cast rounds to the nearest count, so a quotient that falls just below
    // a whole number does not lose a tick.
    for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i) world.Tick(0.1f);
  }
};

TEST_F(UiTweensTest, FadeFillAndColourReachTheirEnds) {
  auto* group = MakeRect("Group", root(), {0, 0}, {10, 10})->gameObject()->AddComponent<CanvasGroup>();
  Image* image = MakeImage("Image", root(), {0, 0}, {10, 10});
  image->SetFillAmount(0);
  auto* label = MakeRect("Label", root(), {0, 0}, {10, 10})->gameObject()->AddComponent<TextLabel>();

  DOFade(group, 0, 0.4f).SetEase(Ease::Linear);
  DOFade(image, 0.5f, 0.4f).SetEase(Ease::Linear);
  DOFillAmount(image, 2, 0.4f).SetEase(Ease::Linear);  // the image clamps it
  DOColor(label, Color::red, 0.4f).SetEase(Ease::Linear);
  Run(0.2f);
  // Halfway through 0.4 seconds: alpha 1 to 0 gives 0.5, 1 to 0.5 gives 0.75, and a fill from 0 to
  // 2 gives 1.
  EXPECT_NEAR(group->alpha(), 0.5f, 1e-4f);
  EXPECT_NEAR(image->color().a, 0.75f, 1e-4f);
  EXPECT_NEAR(image->fillAmount(), 1, 1e-4f);
  EXPECT_TRUE(Near(label->color(), Color(1, 0.5f, 0.5f, 1)));
  Run(0.3f);
  EXPECT_FLOAT_EQ(group->alpha(), 0);
  EXPECT_FLOAT_EQ(image->color().a, 0.5f);
  EXPECT_TRUE(Near(label->color(), Color::red));

  DOFade(label, 0, 1);
  DOColor(image, Color::blue, 1);
  Run(1.1f);
  EXPECT_FLOAT_EQ(label->alpha(), 0);
  EXPECT_TRUE(Near(image->color(), Color::blue));
}

TEST_F(UiTweensTest, TheyAreKeyedByTheirTarget) {
  Image* image = MakeImage("Image", root(), {0, 0}, {10, 10});
  Tween fade = DOFade(image, 0, 1);
  Tween fill = DOFillAmount(image, 0, 1);
  Run(0.1f);
  // The return value is the number of tweens killed for that target.
  EXPECT_EQ(Tween::Kill(image), 2);
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(fill.IsActive());

  Tween again = DOFade(image, 0, 1);
  Run(0.1f);
  Object::Destroy(image->gameObject());
  Run(0.3f);  // dropped with its target, nothing written to it
  EXPECT_FALSE(again.IsActive());
  // A null target yields an inactive tween instead of a crash.
  EXPECT_FALSE(DOFade(static_cast<Image*>(nullptr), 0, 1).IsActive());
}

}  // namespace
}  // namespace engine
