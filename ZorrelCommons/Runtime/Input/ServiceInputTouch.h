#pragma once
// ServiceInputTouch: the framework's virtual joystick, on a full-screen canvas element that catches
// pointers; registered in the locator under its own type while its object lives.
//
// Listeners form a stack: the newest one (FocusedListener) alone receives the joystick's events.
// Registering or releasing a listener first lets go of the stick, so the listener that had the focus
// hears a Release. A press shows the base (anchor) and the knob (stick) at the pointer; dragging moves
// the knob up to 100 pixels from the base and gives (pointer - press point) x 0.001 x sensitivity,
// capped at length 1.
//
// While a listener has the focus the keyboard's "Horizontal" and "Vertical" axes drive it too (Press
// with zero, then Move with the raw axes every frame, Release when let go).
//
// A tap casts a ray from the camera service's camera through the pointer and calls the IClickable
// on the object of the collider it hits.
#include <list>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/RectTransform.h"
#include "ZorrelCommons/Runtime/Input/Callback.h"
#include "ZorrelCommons/Runtime/Input/JoystickState.h"

namespace ZorrelCommons::Runtime::Input {

class ServiceInputTouch : public engine::Behaviour,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerMoveHandler,
                          public engine::IPointerClickHandler {
 public:
  using Listener = Callback<JoystickState>;

  static constexpr float KnobRange = 100;

  float sensitivity = 5;
  engine::Ref<engine::RectTransform> anchor;
  engine::Ref<engine::RectTransform> stick;

  template <class V>
  void Fields(V& v) {
    v("sensitivity", sensitivity);
    v("anchor", anchor);
    v("stick", stick);
  }

  void Register(Listener listener);
  void Release();
  void Release(const Listener& listener);
  // The head of Listeners; an empty callback when there is none.
  Listener FocusedListener() const;
  const std::list<Listener>& Listeners() const { return _listeners; }
  const JoystickState& JoyValue() const { return _joyValue; }

  void OnPointerDown(engine::PointerEventData* eventData) override;
  void OnPointerUp(engine::PointerEventData* eventData) override;
  void OnPointerMove(engine::PointerEventData* eventData) override;
  void OnPointerClick(engine::PointerEventData* eventData) override;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void LetGo();
  void Send(const JoystickState& state);
  void ShowKnob(bool visible);

  bool _pressed = false;
  bool _btnPressed = false;
  engine::Vector2 _pressPosition;
  JoystickState _joyValue;
  std::list<Listener> _listeners;
};

}  // namespace ZorrelCommons::Runtime::Input
