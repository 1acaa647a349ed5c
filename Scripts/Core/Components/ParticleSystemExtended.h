#pragma once
// An editor-set effect: a particle-system template played at a spawn point plus an offset, and
// destroyed after a delay.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Fwd.h"

namespace Scripts::Core::Components {

class ParticleSystemExtended {
 public:
  bool IsActive() const { return _isActive; }
  engine::ParticleSystem* EffectTemplate() const;
  const engine::Vector3& Offset() const { return _offset; }
  float DestroyDelay() const { return _destroyDelay; }

  template <class V>
  void Fields(V& v) {
    v("_isActive", _isActive);
    v("_effectTemplate", _effectTemplate);
    v("_offset", _offset);
    v("_destroyDelay", _destroyDelay);
  }

 private:
  bool _isActive = true;
  engine::Ref<engine::ParticleSystem> _effectTemplate;
  engine::Vector3 _offset;
  float _destroyDelay = 5;
};

}  // namespace Scripts::Core::Components
