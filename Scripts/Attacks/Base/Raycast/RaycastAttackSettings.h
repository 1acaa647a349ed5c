#pragma once
#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/ParticleSystem.h"

namespace Scripts::Attacks::Base::Raycast {

class RaycastAttackSettings : public engine::Asset {
 public:
  // Rays per shot.
  int ShotCount() const { return _shotCount; }
  float RayRange() const { return _rayRange; }
  // Added to the target's position when aiming.
  const engine::Vector3& Offset() const { return _offset; }
  bool UseSpread() const { return _useSpread; }
  // Random spread per ray instead of a fan.
  bool RandomSpread() const { return _randomSpread; }
  // Spread extent per axis.
  const engine::Vector3& SpreadFactor() const { return _spreadFactor; }
  engine::ParticleSystem* MuzzleEffect() const { return _muzzleEffect.Get(); }
  engine::ParticleSystem* HitEffect() const { return _hitEffect.Get(); }
  // The muzzle effect faces its own forward plus the spread instead of the flat ray direction.
  bool EffectUseMuzzleForward() const { return _effectUseMuzzleForward; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_shotCount", _shotCount);
    v("_rayRange", _rayRange);
    v("_offset", _offset);
    v("_useSpread", _useSpread);
    v("_randomSpread", _randomSpread);
    v("_spreadFactor", _spreadFactor);
    v("_muzzleEffect", _muzzleEffect);
    v("_hitEffect", _hitEffect);
    v("_effectUseMuzzleForward", _effectUseMuzzleForward);
  }

 private:
  int _shotCount = 1;
  float _rayRange = 1000;
  engine::Vector3 _offset;
  bool _useSpread = false;
  bool _randomSpread = false;
  engine::Vector3 _spreadFactor;
  engine::Ref<engine::ParticleSystem> _muzzleEffect;
  engine::Ref<engine::ParticleSystem> _hitEffect;
  bool _effectUseMuzzleForward = false;
};

}  // namespace Scripts::Attacks::Base::Raycast
