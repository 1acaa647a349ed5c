/*
 * Tests the on-screen joystick service, which turns pointer and keyboard input into press, move
 * and release states for one focused listener. Listeners form a stack: the newest has the focus,
 * and releasing it hands the focus back to the one before. The fixture feeds pointer events
 * straight into the service, while the keyboard tests go through the input state and world ticks.
 * Later tests cover taps on scene objects and the view-model locker, which blocks the stick by
 * taking the focus itself.
 */
#include "ZorrelCommons/Runtime/Input/ServiceInputTouch.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"
#include "ZorrelCommons/Runtime/Input/IClickable.h"
#include "ZorrelCommons/Runtime/Input/VMTouchInputLocker.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Input {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;

class Recorder : public engine::Behaviour {
 public:
  void On(JoystickState state) { got.push_back(state); }
  // Builds a new listener on each call. Those from one recorder compare equal, which is how a test
  // can release what it registered earlier.
  ServiceInputTouch::Listener Listener() { return {this, &Recorder::On}; }
  std::vector<JoystickState> got;
};

void ExpectState(const JoystickState& state, JoystickEvent action, Vector2 value) {
  EXPECT_EQ(state.action, action);
  EXPECT_NEAR(state.value.x, value.x, 1e-5f);
  EXPECT_NEAR(state.value.y, value.y, 1e-5f);
}

class ServiceInputTouchTest : public ::testing::Test {
 protected:
  // The object stays inactive until the anchor and stick are set, because the service hides both
  // as soon as it wakes.
  ServiceInputTouchTest() {
    GameObject* go = engine::CreateUIObject("Touch");
    go->SetActive(false);
    touch = go->AddComponent<ServiceInputTouch>();
    touch->anchor = engine::CreateUIObject("Anchor", go->transform())->GetComponent<engine::RectTransform>();
    touch->stick = engine::CreateUIObject("Stick", go->transform())->GetComponent<engine::RectTransform>();
    go->SetActive(true);
    first = GameObject::Create("First")->AddComponent<Recorder>();
    second = GameObject::Create("Second")->AddComponent<Recorder>();
  }

  void Down(Vector2 at) {
    pointer.position = at;
    // Only Down sets the press position. Move leaves it alone, so a drag is measured from where
    // the press began.
    pointer.pressPosition = at;
    touch->OnPointerDown(&pointer);
  }
  void Move(Vector2 to) {
    pointer.position = to;
    touch->OnPointerMove(&pointer);
  }
  void Up() { touch->OnPointerUp(&pointer); }
  Vector2 At(engine::RectTransform* rect) const { return {rect->position().x, rect->position().y}; }
  bool Shown() const {
    return touch->anchor->gameObject()->activeSelf() && touch->stick->gameObject()->activeSelf();
  }

  engine::World world;
  engine::PointerEventData pointer;
  ServiceInputTouch* touch = nullptr;
  Recorder* first = nullptr;
  Recorder* second = nullptr;
};

TEST_F(ServiceInputTouchTest, RegistersAndHidesTheStickWhenMade) {
  EXPECT_EQ(Locator::Resolve<ServiceInputTouch>(), touch);
  EXPECT_FALSE(touch->anchor->gameObject()->activeSelf());
  EXPECT_FALSE(touch->stick->gameObject()->activeSelf());
  engine::Object::DestroyImmediate(touch->gameObject());
  EXPECT_EQ(Locator::Resolve<ServiceInputTouch>(), nullptr);
}

TEST_F(ServiceInputTouchTest, DraggingGivesAScaledValueCappedAtOneAndAKnobCappedAt100Pixels) {
  touch->Register(first->Listener());
  // Drops anything sent during registration, so that index 0 below is the press.
  first->got.clear();

  Down({500, 400});
  EXPECT_TRUE(Shown());
  EXPECT_EQ(At(touch->anchor.Get()), (Vector2{500, 400}));
  EXPECT_EQ(At(touch->stick.Get()), (Vector2{500, 400}));

  Move({550, 440});  // (50, 40) x 0.001 x 5
  // The drag is 300 pixels: 300 x 0.001 x 5 = 1.5, which is cut to 1.
  Move({800, 400});  // (1.5, 0) before the cap
  Up();

  ASSERT_EQ(first->got.size(), 4u);
  ExpectState(first->got[0], JoystickEvent::Press, {0, 0});
  ExpectState(first->got[1], JoystickEvent::Move, {0.25f, 0.2f});
  ExpectState(first->got[2], JoystickEvent::Move, {1, 0});
  ExpectState(first->got[3], JoystickEvent::Release, {0, 0});
  EXPECT_FALSE(Shown());

  Down({500, 400});
  Move({800, 400});
  // The knob has its own limit, in pixels: the pointer is 300 to the right, so the knob stops at
  // 500 + 100 = 600.
  EXPECT_EQ(At(touch->stick.Get()), (Vector2{600, 400})) << "100 pixels right of the anchor";
  EXPECT_EQ(At(touch->anchor.Get()), (Vector2{500, 400}));
}

TEST_F(ServiceInputTouchTest, MovesWithoutAPressAreIgnored) {
  touch->Register(first->Listener());
  first->got.clear();
  Move({600, 600});
  EXPECT_TRUE(first->got.empty());
}

TEST_F(ServiceInputTouchTest, OnlyTheNewestListenerHearsAndRegisteringReleasesTheStick) {
  touch->Register(first->Listener());
  Down({100, 100});
  first->got.clear();

  // The old listener must hear the release before it loses the focus, or it would go on acting on
  // a stick that is still held. The new one hears nothing until the next press.
  touch->Register(second->Listener());
  ASSERT_EQ(first->got.size(), 1u);
  ExpectState(first->got[0], JoystickEvent::Release, {0, 0});
  EXPECT_FALSE(Shown());
  EXPECT_TRUE(second->got.empty());

  Move({200, 100});
  EXPECT_TRUE(second->got.empty()) << "the press ended with the release";
  Down({100, 100});
  ASSERT_EQ(second->got.size(), 1u);
  EXPECT_EQ(first->got.size(), 1u);

  // The focused listener gets its closing release, then the focus falls back to the first. Each
  // ends with two states: release and press for the first, press and release for the second.
  touch->Release(second->Listener());
  ExpectState(second->got.back(), JoystickEvent::Release, {0, 0});
  Down({100, 100});
  ExpectState(first->got.back(), JoystickEvent::Press, {0, 0});
  EXPECT_EQ(first->got.size(), 2u);
  EXPECT_EQ(second->got.size(), 2u);
}

TEST_F(ServiceInputTouchTest, ReleasingAnUnknownListenerRemovesNothing) {
  touch->Register(first->Listener());
  touch->Release(second->Listener());
  // Neither an unregistered listener nor a call without an argument may drop the registered one.
  touch->Release();
  EXPECT_EQ(touch->Listeners().size(), 1u);
  EXPECT_TRUE(touch->FocusedListener() == first->Listener());
  touch->Release(first->Listener());
  EXPECT_FALSE(touch->FocusedListener());
  Down({1, 1});  // nobody to tell
}

TEST_F(ServiceInputTouchTest, TheKeyboardDrivesTheFocusedListenerWithRawAxes) {
  auto& input = world.Service<engine::InputState>();
  input.PressKey(engine::KeyCode::D);
  world.Tick(0.02f);
  EXPECT_TRUE(first->got.empty()) << "nothing without a listener";

  touch->Register(first->Listener());
  first->got.clear();
  // The key was already down before the listener came, yet the sequence still opens with a press
  // at zero. The next two frames give moves, the frame after the key is let go gives one release,
  // and the last gives nothing: four states from five ticks.
  world.Tick(0.02f);
  world.Tick(0.02f);
  world.Tick(0.02f);
  input.ReleaseKey(engine::KeyCode::D);
  world.Tick(0.02f);
  world.Tick(0.02f);

  ASSERT_EQ(first->got.size(), 4u);
  ExpectState(first->got[0], JoystickEvent::Press, {0, 0});
  ExpectState(first->got[1], JoystickEvent::Move, {1, 0});
  ExpectState(first->got[2], JoystickEvent::Move, {1, 0});
  ExpectState(first->got[3], JoystickEvent::Release, {0, 0});

  // Diagonal: not normalised, not scaled by the sensitivity.
  input.PressKey(engine::KeyCode::D);
  input.PressKey(engine::KeyCode::W);
  world.Tick(0.02f);
  world.Tick(0.02f);
  // The value is (1, 1), longer than 1, so keyboard listeners can't count on the length cap that
  // dragging has.
  ExpectState(first->got.back(), JoystickEvent::Move, {1, 1});
}

class Clickable : public engine::Behaviour, public IClickable {
 public:
  void OnClick() override { ++clicks; }
  int clicks = 0;
};

TEST_F(ServiceInputTouchTest, ATapCallsTheClickableUnderThePointer) {
  GameObject* cam = GameObject::Create("Camera");
  cam->AddComponent<engine::Camera>();
  cam->AddComponent<Camera::ServiceCamera>();

  GameObject* target = GameObject::Create("Chest");
  target->transform()->SetPosition({0, 0, 10});
  target->AddComponent<engine::BoxCollider>();
  auto* clickable = target->AddComponent<Clickable>();
  GameObject* plain = GameObject::Create("Rock");
  // The rock is a wide wall behind the chest. At the screen centre the chest is hit first; near
  // the corner the ray passes the chest and meets the rock.
  plain->transform()->SetPosition({0, 0, 20});
  plain->AddComponent<engine::BoxCollider>()->SetSize({100, 100, 1});

  const Vector2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
  pointer.position = centre;
  touch->OnPointerClick(&pointer);
  EXPECT_EQ(clickable->clicks, 1);

  pointer.position = {10, 10};  // the rock, without a clickable
  touch->OnPointerClick(&pointer);
  engine::Object::DestroyImmediate(plain);
  // With the rock gone the ray hits nothing, which must be as harmless as hitting an object
  // without a clickable.
  touch->OnPointerClick(&pointer);  // nothing at all
  EXPECT_EQ(clickable->clicks, 1);
}

class LockModel : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  // The name given here must match the locker's property, which is how the locker finds the
  // channel.
  LockModel() { Publish("Locked", locked); }
  ZorrelCore::MVVM::ObservableChannel<bool> locked;
};

TEST_F(ServiceInputTouchTest, TheLockerTakesTheFocusAndGivesItBack) {
  GameObject* window = GameObject::Create("Window");
  auto* model = window->AddComponent<LockModel>();
  window->AddComponent<VMTouchInputLocker>()->property = "Locked";
  world.Tick(0.02f);

  touch->Register(first->Listener());
  first->got.clear();
  // Locking moves the focus away, so the first listener is told to release the stick. Presses made
  // while locked do not reach it.
  model->locked.Invoke(true);
  ASSERT_EQ(first->got.size(), 1u);
  ExpectState(first->got[0], JoystickEvent::Release, {0, 0});
  Down({10, 10});
  EXPECT_EQ(first->got.size(), 1u) << "locked";

  model->locked.Invoke(false);
  EXPECT_EQ(touch->Listeners().size(), 1u);
  Down({10, 10});
  ExpectState(first->got.back(), JoystickEvent::Press, {0, 0});
}

TEST_F(ServiceInputTouchTest, NoLockOutlivesItsLocker) {
  GameObject* window = GameObject::Create("Window");
  auto* model = window->AddComponent<LockModel>();
  window->AddComponent<VMTouchInputLocker>()->property = "Locked";
  world.Tick(0.02f);
  touch->Register(first->Listener());
  // True when the first listener is alone in the list and hears both the press and the release. A
  // lock entry left behind would fail the count and also swallow both states.
  const auto unlocked = [&] {
    first->got.clear();
    Down({10, 10});
    Up();
    return touch->Listeners().size() == 1u && first->got.size() == 2u;
  };

  model->locked.Invoke(true);
  model->locked.Invoke(true);
  model->locked.Invoke(false);
  model->locked.Invoke(false);
  EXPECT_TRUE(unlocked()) << "locked twice, unlocked twice";

  // Locked twice, then its window goes.
  model->locked.Invoke(true);
  model->locked.Invoke(true);
  // No unlock comes after this, so destroying the locker has to undo the lock, even though true
  // was sent twice.
  engine::Object::DestroyImmediate(window);
  EXPECT_TRUE(unlocked()) << "the locker was destroyed while locked";
}

TEST_F(ServiceInputTouchTest, TheLockerDoesNothingWithoutTheTouchService) {
  engine::Object::DestroyImmediate(touch->gameObject());
  GameObject* window = GameObject::Create("Window");
  auto* model = window->AddComponent<LockModel>();
  window->AddComponent<VMTouchInputLocker>()->property = "Locked";
  world.Tick(0.02f);
  engine::LogCapture log;
  model->locked.Invoke(true);
  model->locked.Invoke(false);
  EXPECT_TRUE(log.Entries().empty());

  // Nothing was held back for a service made later, which the locker then finds when used.
  GameObject* later = engine::CreateUIObject("Later Touch");
  auto* service = later->AddComponent<ServiceInputTouch>();
  EXPECT_TRUE(service->Listeners().empty());
  model->locked.Invoke(true);
  // Nobody else registered with this service, so the one entry is the locker's.
  EXPECT_EQ(service->Listeners().size(), 1u);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Input
