/*
 * Checks how a flag or number in the model drives object activity, scale, rotation and component
 * settings through bindings. A test binds a component to a named model field, sets its options and
 * runs a frame, after which the start state must show. From then on a SetValue on the model has to
 * take effect before it returns, with no further frame. The scale animation and the rotator work
 * over time instead, so their tests step frames and check the values in between.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "ViewModelFixture.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/VMActive.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/VMComponentToggles.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {
namespace {

using engine::GameObject;
using engine::Vector3;
using vmtest::ExpectNear;

class ActivationTest : public vmtest::ViewModelTest {};

TEST_F(ActivationTest, ActiveFollowsTheFlagAndInvertTurnsItAround) {
  auto* plain = Bind<VMActive>("Flag");
  auto* inverted = Bind<VMActive>("Flag");
  inverted->invert = true;
  Frame();
  EXPECT_FALSE(plain->gameObject()->activeSelf());
  EXPECT_TRUE(inverted->gameObject()->activeSelf());
  // The plain object is inactive here, so this also shows that a binding still hears the model
  // while its own object is switched off.
  model->flag.SetValue(true);
  EXPECT_TRUE(plain->gameObject()->activeSelf());
  EXPECT_FALSE(inverted->gameObject()->activeSelf());
}

struct CompareCase {
  ComparsionMode mode;
  float condition;
  float value;
  bool active;
};

class ActiveFloatTest : public vmtest::ViewModelTest, public ::testing::WithParamInterface<CompareCase> {};

TEST_P(ActiveFloatTest, ShowsTheObjectWhileTheComparisonPasses) {
  const CompareCase c = GetParam();
  auto* binding = Bind<VMActiveFloat>("Float");
  binding->mode = c.mode;
  binding->condition = c.condition;
  // -100 lies below the tested conditions and equals none of them, so Exact and Min start hidden
  // and Max starts shown. The value under test then arrives as a change: for Max 3, the value 3.01
  // has to hide an object that was visible.
  model->number.SetValue(-100);
  Frame();
  model->number.SetValue(c.value);
  EXPECT_EQ(binding->gameObject()->activeSelf(), c.active);
}

// Min and Max include the condition itself. Exact has no tolerance wide enough to let 0.50001 pass
// for 0.5.
INSTANTIATE_TEST_SUITE_P(Modes, ActiveFloatTest,
                         ::testing::Values(CompareCase{ComparsionMode::Exact, 0.5f, 0.5f, true},
                                           CompareCase{ComparsionMode::Exact, 0.5f, 0.50001f, false},
                                           CompareCase{ComparsionMode::Min, 3, 3, true},
                                           CompareCase{ComparsionMode::Min, 3, 2.99f, false},
                                           CompareCase{ComparsionMode::Max, 3, 3, true},
                                           CompareCase{ComparsionMode::Max, 3, 3.01f, false}));

TEST_F(ActivationTest, ActiveIntComparesIntegersAndABadModeThrows) {
  auto* binding = Bind<VMActiveInt>("Int");
  binding->mode = ComparsionMode::Max;
  binding->condition = 2;
  Frame();
  EXPECT_TRUE(binding->gameObject()->activeSelf());
  model->count.SetValue(3);
  EXPECT_FALSE(binding->gameObject()->activeSelf());

  // The listener runs inside SetValue, so its exception reaches the caller. The new count 4
  // differs from the stored 3, because setting an equal value tells nobody.
  binding->mode = static_cast<ComparsionMode>(3);
  EXPECT_THROW(model->count.SetValue(4), engine::ArgumentOutOfRangeException);
}

TEST_F(ActivationTest, ActiveScaleShowsAtStartAndEndsActive) {
  model->flag.SetValue(true);
  auto* binding = Bind<VMActiveScale>("Flag");
  binding->transform()->SetLocalScale({0, 0, 0});
  Settle();
  ExpectNear(binding->transform()->localScale(), {1, 1, 1});
  EXPECT_TRUE(binding->gameObject()->activeSelf());
}

// The new value completes the running hide at once, which switches the object off. The show must
// therefore switch it on again and restore the scale of 0.5 that the hide had reached. Eight more
// frames cover half of the remaining way: 0.5 + 0.5 * 0.5 = 0.75.
TEST_F(ActivationTest, ActiveScaleShowDuringAHalfDoneHideStartsFromHalfScaleAndStaysVisible) {
  model->flag.SetValue(true);
  auto* binding = Bind<VMActiveScale>("Flag");
  binding->duration = 1;
  GameObject* object = binding->gameObject();
  Settle();

  model->flag.SetValue(false);
  Frames(8);  // half of 1 s
  ExpectNear(object->transform()->localScale(), {0.5f, 0.5f, 0.5f});
  EXPECT_TRUE(object->activeSelf());

  model->flag.SetValue(true);
  EXPECT_TRUE(object->activeSelf()) << "the show is seen, though the fast-forwarded hide switched it off";
  ExpectNear(object->transform()->localScale(), {0.5f, 0.5f, 0.5f});
  Frames(8);
  ExpectNear(object->transform()->localScale(), {0.75f, 0.75f, 0.75f});
  EXPECT_TRUE(object->activeSelf());
  Settle();
  ExpectNear(object->transform()->localScale(), {1, 1, 1});
  EXPECT_TRUE(object->activeSelf());
}

TEST_F(ActivationTest, ToggleRotatorTurnsByItsStepEachFrameWhileTheFlagIsTrue) {
  auto* binding = Bind<VMToggleRotator>("Flag");
  binding->eulerStep = {0, 1, 0};
  Frames(3);
  EXPECT_NEAR(binding->transform()->localEulerAngles().y, 0, 1e-3f);

  model->flag.SetValue(true);
  Frames(10);
  EXPECT_NEAR(binding->transform()->localEulerAngles().y, 10, 1e-3f);
  Frames(5, 0.5f);  // per frame, whatever the frame time
  EXPECT_NEAR(binding->transform()->localEulerAngles().y, 15, 1e-3f);

  model->flag.SetValue(false);
  Frames(10);
  EXPECT_NEAR(binding->transform()->localEulerAngles().y, 15, 1e-3f);
}

TEST_F(ActivationTest, FlagBindingsDriveTheComponentOnTheirObject) {
  GameObject* view = View();
  auto* camera = view->AddComponent<engine::Camera>();
  auto* element = view->AddComponent<engine::LayoutElement>();
  auto* group = view->AddComponent<engine::VerticalLayoutGroup>();
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  auto* mask = Bind<VMCameraLayerMask>("Flag", view);
  // The two masks share no bit, so a write that merged with the old mask instead of replacing it
  // would fail the checks below.
  mask->onTrue = 0b101;
  mask->onFalse = 0b010;
  auto* exclude = Bind<VMLayoutElementExclude>("Flag", view);
  exclude->invert = true;
  Bind<VMLayoutGroupEnabled>("Flag", view);
  Bind<VMScrollRectEnabled>("Flag", view);
  Frame();
  EXPECT_EQ(camera->cullingMask(), 0b010);
  EXPECT_TRUE(element->ignoreLayout());
  EXPECT_FALSE(group->enabled());
  EXPECT_FALSE(scroll->enabled());

  model->flag.SetValue(true);
  EXPECT_EQ(camera->cullingMask(), 0b101);
  EXPECT_FALSE(element->ignoreLayout());
  EXPECT_TRUE(group->enabled());
  EXPECT_TRUE(scroll->enabled());
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
