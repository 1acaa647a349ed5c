/*
 * Checks a binding that shows and hides a whole canvas by animating its scale factor and alpha and
 * by switching the canvas, its group and its raycaster. MakeCanvas builds the object and fills the
 * pointers that ExpectState reads, so it has to run first. The flag's value at binding time is
 * applied without animation, while later changes run over 0.3 s of frames.
 */
#include <gtest/gtest.h>

#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Raycaster.h"
#include "ViewModelFixture.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Canvas/VMCanvasVisible.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Canvas {
namespace {

using engine::GameObject;

class CanvasVisibleTest : public vmtest::ViewModelTest {
 protected:
  // The canvas and raycaster are added before the binding. The group is fetched after it, because
  // the binding is what adds the group.
  VMCanvasVisible* MakeCanvas() {
    GameObject* view = View("canvas");
    canvas = view->AddComponent<engine::Canvas>();
    raycaster = view->AddComponent<engine::GraphicRaycaster>();
    VMCanvasVisible* binding = Bind<VMCanvasVisible>("Flag", view);
    group = view->GetComponent<engine::CanvasGroup>();
    return binding;
  }
  void ExpectState(float factor, float alpha, bool on, bool input) {
    EXPECT_NEAR(canvas->scaleFactor(), factor, 1e-4f);
    EXPECT_NEAR(group->alpha(), alpha, 1e-4f);
    EXPECT_EQ(canvas->enabled(), on);
    EXPECT_EQ(group->enabled(), on);
    EXPECT_EQ(raycaster->enabled(), input);
  }

  engine::Canvas* canvas = nullptr;
  engine::GraphicRaycaster* raycaster = nullptr;
  engine::CanvasGroup* group = nullptr;
};

// No frame runs between binding and check, so the start state must already be in place when Bind
// returns.
TEST_F(CanvasVisibleTest, StartsInTheFlagsStateWithoutAnimating) {
  model->flag.SetValue(true);
  MakeCanvas();
  ASSERT_NE(group, nullptr) << "a canvas group is added";
  ExpectState(1.5f, 1, true, true);
}

TEST_F(CanvasVisibleTest, StartsHiddenForAFalseFlag) {
  MakeCanvas();
  ExpectState(0, 0, false, false);
  Settle();
  ExpectState(0, 0, false, false);
}

TEST_F(CanvasVisibleTest, ShowsOverTheAnimationWithInputOffUntilItEnds) {
  MakeCanvas();
  Settle();
  model->flag.SetValue(true);
  EXPECT_TRUE(canvas->enabled());
  EXPECT_FALSE(raycaster->enabled());
  Frames(4);  // 0.25 of 0.3 s
  EXPECT_FALSE(raycaster->enabled());
  EXPECT_NEAR(group->alpha(), 0.25f / 0.3f, 1e-4f);
  // The fifth frame brings the time to 0.3125 s, past the 0.3 s length, so the values must stop at
  // their ends and input comes on.
  Frame();
  ExpectState(1.5f, 1, true, true);

  model->flag.SetValue(false);
  EXPECT_FALSE(raycaster->enabled());
  Settle();
  ExpectState(0, 0, false, false);
}

TEST_F(CanvasVisibleTest, ANewValueFastForwardsTheRunningAnimation) {
  MakeCanvas();
  Settle();
  model->flag.SetValue(true);
  Frames(2);
  // Kept before the flag changes, because the fast-forward overwrites the alpha with 1. The hide
  // starts from this 0.4167, and one frame later it stands at 0.4167 * (1 - 0.2083), about 0.33.
  const float midAlpha = group->alpha();
  EXPECT_NEAR(midAlpha, 0.125f / 0.3f, 1e-4f);
  model->flag.SetValue(false);
  // The show's remaining steps ran at once...
  EXPECT_NEAR(group->alpha(), 1, 1e-4f);
  EXPECT_NEAR(canvas->scaleFactor(), 1.5f, 1e-4f);
  // ...but the hide fades from where the show was when the value came.
  Frame();
  EXPECT_NEAR(group->alpha(), midAlpha * (1 - 0.0625f / 0.3f), 1e-4f);
  Settle();
  ExpectState(0, 0, false, false);
}

TEST_F(CanvasVisibleTest, ComputedFactorByKindOfCanvas) {
  VMCanvasVisible* binding = MakeCanvas();
  EXPECT_FLOAT_EQ(binding->ComputedFactor(), 1.5f);

  engine::Screen::SetDisplayCount(2);
  engine::Screen::SetNativeResolution(1440, 2560);
  canvas->SetTargetDisplay(1);
  EXPECT_FLOAT_EQ(binding->ComputedFactor(), 2);
  canvas->SetTargetDisplay(5);  // no such display: the screen
  EXPECT_FLOAT_EQ(binding->ComputedFactor(), 1.5f);

  canvas->SetRenderMode(engine::RenderMode::WorldSpace);
  EXPECT_FLOAT_EQ(binding->ComputedFactor(), 1);

  // A canvas on the root makes this one nested. The world-space mode is still set, so -1 must take
  // precedence over that mode's factor of 1.
  root->AddComponent<engine::Canvas>();
  EXPECT_FLOAT_EQ(binding->ComputedFactor(), -1) << "not a root canvas";
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Canvas
