#pragma once
// Joystick: the on-screen stick. Its object's rectangle is the touch area (it needs a raycast-target
// graphic there to catch pointers); background and handle are the stick's base and knob, the handle a
// child of the background, both with centred pivots.
//
//   Fixed     the base stays where it is placed.
//   Floating  the base appears under the finger at the press and hides at the release.
//   Dynamic   as Floating, and the base follows the finger once it is dragged moveThreshold radii out.
//
// Direction() is the finger's offset from the base's centre in base radii, each component in -1..1
// (the length is capped at 1): (0, 0) while untouched, inside deadZone, or after the release.
// axisOptions keeps one axis only; snapX/snapY turn an axis into -1, 0 or 1 by the stick's angle. The
// knob sits at direction * radius * handleRange.
//
// OnPointerUp(nullptr) releases it, as the game does when it switches input off. Scripted input: each
// direction the world's InputState applies (a "joystick x y" line) is held on every enabled joystick
// as if a finger were there, until the next one ((0, 0) lets go) or a release; SetDirection does the
// same for one joystick.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/RectTransform.h"

namespace engine {


class Joystick : public Behaviour, public IPointerDownHandler, public IDragHandler, public IPointerUpHandler {
 public:
  enum class Type { Fixed = 0, Floating = 1, Dynamic = 2 };
  enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

  Vector2 Direction() const { return {Horizontal(), Vertical()}; }
  float Horizontal() const;
  float Vertical() const;

  Type joystickType() const { return _joystickType; }
  void SetJoystickType(Type type) { _joystickType = type; }
  float handleRange() const { return _handleRange; }
  void SetHandleRange(float range) { _handleRange = range < 0 ? 0 : range; }
  float deadZone() const { return _deadZone; }
  void SetDeadZone(float zone) { _deadZone = zone < 0 ? 0 : zone; }
  float moveThreshold() const { return _moveThreshold; }
  void SetMoveThreshold(float threshold) { _moveThreshold = threshold < 0 ? 0 : threshold; }
  AxisOptions axisOptions() const { return _axisOptions; }
  void SetAxisOptions(AxisOptions options) { _axisOptions = options; }
  bool snapX() const { return _snapX; }
  bool snapY() const { return _snapY; }
  void SetSnapX(bool v) { _snapX = v; }
  void SetSnapY(bool v) { _snapY = v; }
  RectTransform* background() const { return _background.Get(); }
  RectTransform* handle() const { return _handle.Get(); }
  void SetBackground(RectTransform* rect) { _background = rect; }
  void SetHandle(RectTransform* rect) { _handle = rect; }

  void OnPointerDown(PointerEventData* eventData) override;
  void OnDrag(PointerEventData* eventData) override;
  void OnPointerUp(PointerEventData* eventData) override;
  // Holds the stick at a direction (its length capped at 1); (0, 0) releases it.
  void SetDirection(Vector2 direction);

  template <class V>
  void Fields(V& v) {
    v("_joystickType", _joystickType);
    v("_handleRange", _handleRange);
    v("_deadZone", _deadZone);
    v("_moveThreshold", _moveThreshold);
    v("_axisOptions", _axisOptions);
    v("_snapX", _snapX);
    v("_snapY", _snapY);
    v("_background", _background);
    v("_handle", _handle);
  }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  float Snap(float value, AxisOptions axis) const;
  Vector2 Radius() const;
  void PlaceHandle();

  Type _joystickType = Type::Fixed;
  float _handleRange = 1;
  float _deadZone = 0;
  float _moveThreshold = 1;
  AxisOptions _axisOptions = AxisOptions::Both;
  bool _snapX = false;
  bool _snapY = false;
  Ref<RectTransform> _background;
  Ref<RectTransform> _handle;
  Vector2 _input;
  Connection _scripted;
};

}  // namespace engine
