/*
 * Turns a pointer drag on a background rect, or a scripted direction, into an input vector and
 * moves the handle to match. OnPointerDown places and shows a non-fixed background, then hands
 * over to OnDrag, which computes _input; OnPointerUp zeroes it. SetDirection, subscribed while the
 * component is enabled, writes the same _input, so the latest writer wins.
 */
#include "Engine/Input/Joystick.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace engine {

void Joystick::Awake() { EnsureRectTransform(gameObject()); }

void Joystick::Start() {
  if (_joystickType != Type::Fixed)
    if (RectTransform* bg = _background.Get()) bg->gameObject()->SetActive(false);
}

void Joystick::OnEnable() {
  _scripted = World::Current().Service<InputState>().onScriptedJoystick().Subscribe(this, &Joystick::SetDirection);
}

void Joystick::OnDisable() { _scripted.Disconnect(); }

Vector2 Joystick::Radius() const {
  RectTransform* bg = _background.Get();
  return bg ? bg->rect().size() * 0.5f : Vector2::zero;
}

void Joystick::PlaceHandle() {
  // With a 200 by 200 background and a handle range of 1, input (1, 0) puts the handle at (100,
  // 0).
  if (RectTransform* h = _handle.Get()) h->SetAnchoredPosition(Vector2::Scale(_input, Radius()) * _handleRange);
}

// With both axes active, an axis reads 0 when the stick is within 22.5 degrees of the other one.
// Input (0.3, 0.9) lies about 18 degrees from up, so it gives horizontal 0 and vertical 1; a
// diagonal gives 1 on both.
float Joystick::Snap(float value, AxisOptions axis) const {
  if (value == 0) return 0;
  const float sign = value > 0 ? 1.0f : -1.0f;
  if (_axisOptions != AxisOptions::Both) return sign;
  const float angle = Vector2::Angle(_input, Vector2::up);
  if (axis == AxisOptions::Horizontal) return angle < 22.5f || angle > 157.5f ? 0.0f : sign;
  return angle > 67.5f && angle < 112.5f ? 0.0f : sign;
}

float Joystick::Horizontal() const { return _snapX ? Snap(_input.x, AxisOptions::Horizontal) : _input.x; }
float Joystick::Vertical() const { return _snapY ? Snap(_input.y, AxisOptions::Vertical) : _input.y; }

void Joystick::OnPointerDown(PointerEventData* eventData) {
  if (!eventData) return;
  RectTransform* bg = _background.Get();
  if (bg && _joystickType != Type::Fixed) {
    Vector3 world;
    if (RectTransformUtility::ScreenPointToWorldPointInRectangle(dynamic_cast<RectTransform*>(transform()),
                                                                 eventData->position, eventData->pressEventCamera(),
                                                                 world))
      bg->SetPosition({world.x, world.y, bg->position().z});
    bg->gameObject()->SetActive(true);
  }
  OnDrag(eventData);
}

void Joystick::OnDrag(PointerEventData* eventData) {
  RectTransform* bg = _background.Get();
  if (!eventData || !bg) return;
  const Vector2 radius = Radius();
  Vector2 local;
  // A background without width or height would cause a division by zero below.
  if (radius.x <= 0 || radius.y <= 0 ||
      !RectTransformUtility::ScreenPointToLocalPointInRectangle(bg, eventData->position, eventData->pressEventCamera(),
                                                                local))
    return;
  Vector2 input = local - bg->rect().center();
  input = {input.x / radius.x, input.y / radius.y};
  if (_axisOptions == AxisOptions::Horizontal) input.y = 0;
  if (_axisOptions == AxisOptions::Vertical) input.x = 0;
  const float magnitude = input.magnitude();
  const Vector2 normalised = input.normalized();
  // Drags the background along by the excess: at threshold 1, magnitude 1.5 and radius 100 it
  // moves 50 units towards the pointer.
  if (_joystickType == Type::Dynamic && magnitude > _moveThreshold) {
    const Vector2 shift = Vector2::Scale(normalised * (magnitude - _moveThreshold), radius);
    bg->SetPosition(bg->position() + bg->TransformVector(Vector3(shift.x, shift.y, 0)));
  }
  // Input past the dead zone is not rescaled, only capped at length 1.
  if (magnitude > _deadZone) _input = magnitude > 1 ? normalised : input;
  else _input = Vector2::zero;
  PlaceHandle();
}

void Joystick::OnPointerUp(PointerEventData*) {
  _input = Vector2::zero;
  if (RectTransform* h = _handle.Get()) h->SetAnchoredPosition(Vector2::zero);
  if (_joystickType != Type::Fixed)
    if (RectTransform* bg = _background.Get()) bg->gameObject()->SetActive(false);
}

void Joystick::SetDirection(Vector2 direction) {
  // Zero acts as a release, so it also hides a non-fixed background.
  if (direction == Vector2::zero) {
    OnPointerUp(nullptr);
    return;
  }
  // The dead zone is not applied to scripted directions.
  Vector2 input = Vector2::ClampMagnitude(direction, 1);
  if (_axisOptions == AxisOptions::Horizontal) input.y = 0;
  if (_axisOptions == AxisOptions::Vertical) input.x = 0;
  _input = input;
  PlaceHandle();
}

}  // namespace engine
