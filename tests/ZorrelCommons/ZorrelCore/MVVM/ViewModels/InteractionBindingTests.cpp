/*
 * Checks bindings that take input back to the model and bindings that feed an animator. Clicks are
 * simulated by calling the pointer handlers directly, and slider drags by setting the slider's
 * value, after which the model is read. The slider works in both directions, so its tests count
 * changes and look for values that wrongly return to the model. The animator tests share a
 * controller built in their fixture and step frames of a chosen length, since the IK weight and
 * look position ease over time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Rendering/Animator.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Slider.h"
#include "ViewModelFixture.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Animation/VMAnimator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/CanvasSlider/VMBindSlider.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Image/VMImage.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {
namespace {

using engine::AvatarIKGoal;
using engine::Color;
using engine::GameObject;
using engine::Vector3;
using vmtest::ExpectNear;

class InteractionTest : public vmtest::ViewModelTest {
 protected:
  engine::PointerEventData pointer;
};

// The tint goes to the canvas renderer and not to the image's own colour. The count of 2 after one
// press, one release and two clicks shows that press and release do not raise the channel.
TEST_F(InteractionTest, ImageClickTintsWhilePressedAndRaisesItsChannel) {
  auto* image = View()->AddComponent<engine::Image>();
  auto* click = Bind<Image::VMImageClick>("Event", image->gameObject());
  int heard = 0;
  engine::Connection c = model->event.AddListener([&] { ++heard; });
  Frame();
  auto* renderer = image->GetComponent<engine::CanvasRenderer>();
  click->OnPointerDown(&pointer);
  EXPECT_EQ(renderer->GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
  click->OnPointerUp(&pointer);
  EXPECT_EQ(renderer->GetColor(), Color(1, 1, 1, 1));
  click->OnPointerClick(&pointer);
  click->OnPointerClick(&pointer);
  EXPECT_EQ(heard, 2);
}

TEST_F(InteractionTest, ImageClickBoolWritesItsStateOnceAndIgnoresModelValues) {
  auto* image = View()->AddComponent<engine::Image>();
  auto* click = Bind<Image::VMImageClickBool>("Flag", image->gameObject());
  click->targetState = true;
  int changes = 0;
  Frame();
  engine::Connection c = model->flag.AddListener([&](const bool&) { ++changes; });
  changes = 0;  // the replay
  auto* renderer = image->GetComponent<engine::CanvasRenderer>();
  // The pair ends on false again, so the first click below has a real change to write. The
  // renderer must stay white throughout, since this binding goes from element to model.
  model->flag.SetValue(true);
  model->flag.SetValue(false);
  EXPECT_EQ(renderer->GetColor(), Color::white) << "values do not touch the element";

  click->OnPointerClick(&pointer);
  EXPECT_TRUE(model->flag.Value());
  const int afterFirst = changes;
  click->OnPointerClick(&pointer);
  EXPECT_EQ(changes, afterFirst) << "already true: nobody is told";
}

TEST_F(InteractionTest, SliderShowsTheModelAndWritesDragsBackWithoutLooping) {
  model->number.SetValue(0.4f);
  GameObject* view = View();
  // The object stays inactive until both components are on it, so slider and binding wake together
  // and not one by one as they are added.
  view->SetActive(false);
  auto* slider = view->AddComponent<engine::Slider>();
  auto* binding = Bind<CanvasSlider::VMBindSlider>("Float", view);
  view->SetActive(true);
  int modelChanges = 0;
  engine::Connection c = model->number.AddListener([&](const float&) { ++modelChanges; });
  modelChanges = 0;
  Frame();
  EXPECT_FLOAT_EQ(slider->value(), 0.4f);
  Frame();

  slider->SetValue(0.7f);  // a drag
  EXPECT_FLOAT_EQ(model->number.Value(), 0.7f);
  // One drag may tell the model's listeners once. A second call here would mean that the value had
  // bounced between slider and model.
  EXPECT_EQ(modelChanges, 1);

  model->number.SetValue(0.2f);
  EXPECT_FLOAT_EQ(slider->value(), 0.2f);
  EXPECT_FLOAT_EQ(model->number.Value(), 0.2f);
  EXPECT_EQ(modelChanges, 2);

  // The slider outlives its binding, so the binding must drop its listener when it is destroyed.
  // Otherwise this later move would still reach the model.
  engine::Object::DestroyImmediate(binding);
  slider->SetValue(0.9f);
  EXPECT_FLOAT_EQ(model->number.Value(), 0.2f) << "a destroyed binding writes nothing";
}

TEST_F(InteractionTest, SliderDoesNotWriteTheValueItIsGivenAtStartBack) {
  // A whole-number slider would round 0.4 down; the start value must not come back that way.
  model->number.SetValue(0.4f);
  GameObject* view = View();
  view->SetActive(false);
  auto* slider = view->AddComponent<engine::Slider>();
  slider->SetWholeNumbers(true);
  Bind<CanvasSlider::VMBindSlider>("Float", view);
  view->SetActive(true);
  Frames(3);
  EXPECT_FLOAT_EQ(model->number.Value(), 0.4f);
}

TEST_F(InteractionTest, SliderNeverWritesAClampedValueBackIntoTheModel) {
  GameObject* view = View();
  view->SetActive(false);
  auto* slider = view->AddComponent<engine::Slider>();  // 0 .. 1
  Bind<CanvasSlider::VMBindSlider>("Float", view);
  view->SetActive(true);
  Frames(2);
  int sliderChanges = 0;
  slider->onValueChanged().AddListener([&](float) { ++sliderChanges; });

  // The slider can hold no more than 1, so it clamps 1.5 and reports a change to 1. The binding
  // has to tell this change, caused by its own write, from a drag; if it did not, the model would
  // drop from 1.5 to 1. Silencing the slider is no way out, as the other listeners must still hear
  // the move.
  model->number.SetValue(1.5f);
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_FLOAT_EQ(model->number.Value(), 1.5f) << "the model keeps what it was given";
  EXPECT_EQ(sliderChanges, 1) << "the slider's listeners still hear the move";
  slider->SetValue(0.25f);  // a drag still reaches the model
  EXPECT_FLOAT_EQ(model->number.Value(), 0.25f);
}

class AnimatorBindingTest : public vmtest::ViewModelTest {
 protected:
  // Builds a controller with one parameter of each type the bindings set. The asset database takes
  // ownership of the controller and the animator receives a plain pointer, so the asset has to
  // stay in the database while the animator uses it.
  AnimatorBindingTest() {
    using Type = engine::AnimatorControllerParameterType;
    auto controller = std::make_unique<engine::RuntimeAnimatorController>();
    controller->AddParameter({"Run", Type::Bool, 0, 0, false});
    controller->AddParameter({"Speed", Type::Float, 0, 0, false});
    controller->AddParameter({"Stage", Type::Int, 0, 0, false});
    controller->AddParameter({"Hit", Type::Trigger, 0, 0, false});
    controller->AddLayer({"Base Layer", 1, true, "Idle", {{"Idle", 1, 1, true}}});
    GameObject* view = View("hero");
    animator = view->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(
        world.Service<engine::AssetDatabase>().Add("hero", std::move(controller)).Get());
  }
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorBindingTest, ParameterBindingsSetTheirParameter) {
  GameObject* go = animator->gameObject();
  Bind<Animation::VMAnimatorBindBool>("Flag", go)->parameter = "Run";
  Bind<Animation::VMAnimatorBindFloat>("Float", go)->parameter = "Speed";
  Bind<Animation::VMAnimatorBindInteger>("Int", go)->parameter = "Stage";
  Bind<Animation::VMAnimatorBindTrigger>("Event", go)->parameter = "Hit";
  Frame();
  model->flag.SetValue(true);
  model->number.SetValue(2.5f);
  model->count.SetValue(4);
  // Read before the event is raised, to show that binding and starting alone do not set the
  // trigger.
  EXPECT_FALSE(animator->GetBool("Hit"));
  model->event.Invoke();
  EXPECT_TRUE(animator->GetBool("Run"));
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.5f);
  EXPECT_EQ(animator->GetInt("Stage"), 4);
  EXPECT_TRUE(animator->GetBool("Hit"));
}

// The weight gains 1/12 per frame of 1/60 s, which is 5 per second or 0.2 s for the full blend;
// after frame 6 it is 0.5. The frame before the flag is set adds nothing.
TEST_F(AnimatorBindingTest, IKGoalBlendsInOverTwelveFramesAtSixtyPerSecond) {
  GameObject* hand = GameObject::Create("handle");
  hand->transform()->SetPosition({1, 2, 3});
  auto* ik = Bind<Animation::VMAnimatorIKGoal>("Flag", animator->gameObject());
  ik->goal = AvatarIKGoal::RightHand;
  ik->target = hand->transform();
  Frame(1.0f / 60);
  model->flag.SetValue(true);
  for (int i = 1; i <= 12; ++i) {
    Frame(1.0f / 60);
    EXPECT_NEAR(ik->weight(), std::min(1.0f, i / 12.0f), 1e-4f) << "frame " << i;
  }
  // Another step would bring the weight to 13/12, so this frame checks the upper limit.
  Frame(1.0f / 60);
  EXPECT_FLOAT_EQ(ik->weight(), 1) << "no overshoot";
  EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 1);
  EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 1);
  EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0);

  ik->target = nullptr;
  // A false flag would normally lower the weight. The target was cleared first, and that must win.
  model->flag.SetValue(false);
  Frames(5, 1.0f / 60);
  EXPECT_FLOAT_EQ(ik->weight(), 1) << "without a target the weight holds";
}

// With frames of 0.25 s the look position covers a quarter of the remaining distance each time:
// from 0 toward 8 gives 2, then 2 + 6 * 0.25 = 3.5. The animator shows the position of the frame
// before. Clearing the target leaves the position where it was and does not ease it back.
TEST_F(AnimatorBindingTest, IKLookEasesTowardTheTargetAndIdlesWithoutOne) {
  auto* look = Bind<Animation::VMAnimatorIKLook>("Target", animator->gameObject());
  Frames(3);
  EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0) << "no target: nothing set";

  GameObject* point = GameObject::Create("point");
  point->transform()->SetPosition({0, 0, 8});
  model->target.SetValue(engine::Ref<engine::Transform>(point->transform()));
  Frame(0.25f);
  ExpectNear(look->lookPosition(), {0, 0, 2});
  Frame(0.25f);
  ExpectNear(look->lookPosition(), {0, 0, 3.5f});
  ExpectNear(animator->lookAtPosition(), {0, 0, 2});  // the IK pass runs before the late update
  EXPECT_FLOAT_EQ(animator->lookAtWeight(), 0.8f);

  model->target.SetValue(engine::Ref<engine::Transform>());
  Frame(0.25f);
  ExpectNear(look->lookPosition(), {0, 0, 3.5f});
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
