#pragma once
// The pacing every item-moving zone shares: the cool-down between items eases from the range's x to
// its y as a ramp (0 to 1) grows by frame time / lerp duration while cool-downs run, and drops back
// to 0 when nothing can be moved.
#include <algorithm>

#include "Engine/Math/Vector2.h"

namespace Scripts::TowerDefence::Triggers::Base {

class ItemCooldown {
 public:
  float Cooldown() const { return _cooldown; }
  float Ramp() const { return _ramp; }
  bool InCooldown() const { return _cooldown > 0; }

  // While a cool-down runs: counts it down, grows the ramp and answers true.
  bool Wait(float deltaTime, float lerpDuration) {
    if (_cooldown <= 0) return false;
    _cooldown -= deltaTime;
    _ramp = lerpDuration > 0 ? std::clamp(_ramp + deltaTime / lerpDuration, 0.0f, 1.0f) : 1.0f;
    return true;
  }
  // An item moved: the next one waits for the cool-down at the ramp's place in the range.
  void Start(const engine::Vector2& range) { _cooldown = range.x + (range.y - range.x) * std::clamp(_ramp, 0.0f, 1.0f); }
  // Nothing could be moved.
  void Stall() { _ramp = 0; }
  void Reset() {
    _cooldown = 0;
    _ramp = 0;
  }

 private:
  float _cooldown = 0;
  float _ramp = 0;
};

}  // namespace Scripts::TowerDefence::Triggers::Base
