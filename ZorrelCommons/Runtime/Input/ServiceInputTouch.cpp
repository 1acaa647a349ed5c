/*
 * Turns pointer events and keyboard axes into one stream of JoystickState values for the listener
 * at the front of a list. Pointer down, move and up, and the keyboard polling in Update, all end
 * in Send, which records the state and calls that listener. LetGo is the shared way back to rest,
 * used by pointer up, Register and both Release overloads. Clicks take a separate path through a
 * physics ray and do not go through Send.
 */
#include "ZorrelCommons/Runtime/Input/ServiceInputTouch.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"
#include "ZorrelCommons/Runtime/Input/IClickable.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Input {

using ZorrelCore::DependencyManagement::Locator;

void ServiceInputTouch::Awake() {
  Locator::Single<ServiceInputTouch>().Attach(this);
  ShowKnob(false);
}

void ServiceInputTouch::OnDestroy() { Locator::Single<ServiceInputTouch>().Detach(this); }

void ServiceInputTouch::ShowKnob(bool visible) {
  if (engine::RectTransform* a = anchor.Get()) a->gameObject()->SetActive(visible);
  if (engine::RectTransform* s = stick.Get()) s->gameObject()->SetActive(visible);
}

// LetGo comes before the push so that the Release event goes to the old front; in the other order
// the newcomer would receive it.
void ServiceInputTouch::Register(Listener listener) {
  LetGo();
  _listeners.push_front(std::move(listener));
}

void ServiceInputTouch::Release() { LetGo(); }

// The Release event goes to the current front, which need not be the listener passed in. One call
// removes one entry, the newest match, so a listener registered twice needs two calls.
void ServiceInputTouch::Release(const Listener& listener) {
  LetGo();
  auto it = std::find(_listeners.begin(), _listeners.end(), listener);
  if (it != _listeners.end()) _listeners.erase(it);
}

ServiceInputTouch::Listener ServiceInputTouch::FocusedListener() const {
  return _listeners.empty() ? Listener() : _listeners.front();
}

void ServiceInputTouch::Send(const JoystickState& state) {
  // Stored before the call, so a listener that reads JoyValue sees the state it is being told
  // about.
  _joyValue = state;
  // A copy: the listener may register or release listeners.
  const Listener focused = FocusedListener();
  focused(state);
}

void ServiceInputTouch::LetGo() {
  _pressed = false;
  ShowKnob(false);
  Send({engine::Vector2::zero, JoystickEvent::Release});
}

void ServiceInputTouch::OnPointerDown(engine::PointerEventData* eventData) {
  if (!eventData) return;
  _pressed = true;
  _pressPosition = eventData->position;
  ShowKnob(true);
  const engine::Vector3 at{_pressPosition.x, _pressPosition.y, 0};
  for (engine::RectTransform* rect : {anchor.Get(), stick.Get()})
    if (rect) rect->SetPosition({at.x, at.y, rect->position().z});
  Send({engine::Vector2::zero, JoystickEvent::Press});
}

void ServiceInputTouch::OnPointerUp(engine::PointerEventData*) { LetGo(); }

void ServiceInputTouch::OnPointerMove(engine::PointerEventData* eventData) {
  if (!_pressed || !eventData) return;
  const engine::Vector2 offset = eventData->position - _pressPosition;
  // With sensitivity 5 the factor is 0.005: a drag of 100 pixels gives length 0.5 and one of 200
  // pixels reaches 1. The knob stops at KnobRange, so the value can still grow after the knob has
  // halted.
  engine::Vector2 value = offset * (0.001f * sensitivity);
  if (value.sqrMagnitude() > 1) value = value.normalized();
  if (engine::RectTransform* knob = stick.Get()) {
    const engine::Vector2 at = _pressPosition + engine::Vector2::ClampMagnitude(offset, KnobRange);
    knob->SetPosition({at.x, at.y, knob->position().z});
  }
  Send({value, JoystickEvent::Move});
}

void ServiceInputTouch::OnPointerClick(engine::PointerEventData* eventData) {
  if (!eventData) return;
  Camera::ServiceCamera* service = Locator::Resolve<Camera::ServiceCamera>();
  engine::Camera* camera = service ? service->Camera() : nullptr;
  if (!camera) return;
  const engine::Ray ray = camera->ScreenPointToRay({eventData->position.x, eventData->position.y, 0});
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(ray.origin, ray.direction, hit)) return;
  engine::Collider* collider = hit.collider.Get();
  if (!collider) return;
  if (IClickable* clickable = collider->gameObject()->GetComponent<IClickable>()) clickable->OnClick();
}

void ServiceInputTouch::Update() {
  if (_listeners.empty()) return;
  const float h = engine::Input::GetAxisRaw("Horizontal");
  const float v = engine::Input::GetAxisRaw("Vertical");
  const float m = h * h + v * v;
  // An axis held for three frames gives Press, Move, Move, then Release on the first frame with
  // both axes at 0.
  if (!_btnPressed && m > 0) {
    _btnPressed = true;
    Send({engine::Vector2::zero, JoystickEvent::Press});
  } else if (_btnPressed && m > 0) {
    Send({{h, v}, JoystickEvent::Move});
  } else if (_btnPressed) {
    _btnPressed = false;
    Send({engine::Vector2::zero, JoystickEvent::Release});
  }
}

}  // namespace ZorrelCommons::Runtime::Input
