#pragma once
// How the hero walks, turns his view and blends into aiming.
namespace Scripts::Units::Player {

class PlayerMovementSettings {
 public:
  // Speed scales with the stick's deflection.
  bool ApplyDirectionMagnitude() const { return _applyDirectionMagnitude; }
  // The downward pull, on frames with input only.
  bool ApplyGravity() const { return _applyGravity; }
  // Multiplier of the game settings' gravity.
  float GravityScale() const { return _gravityScale; }
  // Degrees the view settles beside the walking direction.
  float ViewRotationYOffset() const { return _viewRotationYOffset; }
  // Turning rate of the view, per second.
  float LerpSpeedLookAt() const { return _lerpSpeedLookAt; }
  // Rate of the aim blend factor, per second.
  float LerpSpeedAnimatorStateChange() const { return _lerpSpeedAnimatorStateChange; }
  // Speed and walk-animation factor while aiming.
  float SpeedMultiplierOnAttack() const { return _speedMultiplierOnAttack; }

  template <class V>
  void Fields(V& v) {
    v("_applyDirectionMagnitude", _applyDirectionMagnitude);
    v("_applyGravity", _applyGravity);
    v("_gravityScale", _gravityScale);
    v("_viewRotationYOffset", _viewRotationYOffset);
    v("_lerpSpeedLookAt", _lerpSpeedLookAt);
    v("_lerpSpeedAnimatorStateChange", _lerpSpeedAnimatorStateChange);
    v("_speedMultiplierOnAttack", _speedMultiplierOnAttack);
  }

 private:
  bool _applyDirectionMagnitude = true;
  bool _applyGravity = true;
  float _gravityScale = 2;
  float _viewRotationYOffset = 0;
  float _lerpSpeedLookAt = 10;
  float _lerpSpeedAnimatorStateChange = 10;
  float _speedMultiplierOnAttack = 0.6f;
};

}  // namespace Scripts::Units::Player
