#pragma once
// How a killed enemy greys out and how long its body stays.
#include "Engine/Math/Color.h"

namespace Scripts::Units::Enemies {

class EnemyDeathSettings {
 public:
  const engine::Color& ColorOnDeath() const { return _colorOnDeath; }
  float LerpColorDuration() const { return _lerpColorDuration; }
  float DestroyDelay() const { return _destroyDelay; }

  template <class V>
  void Fields(V& v) {
    v("_colorOnDeath", _colorOnDeath);
    v("_lerpColorDuration", _lerpColorDuration);
    v("_destroyDelay", _destroyDelay);
  }

 private:
  engine::Color _colorOnDeath{0.5f, 0.5f, 0.5f, 1};
  float _lerpColorDuration = 0.4f;
  float _destroyDelay = 2;
};

}  // namespace Scripts::Units::Enemies
