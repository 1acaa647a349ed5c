#pragma once
// ZoomPreset: where the main camera sits (follow offset) and looks (aim offset) relative to the hero
// in one situation of play; the camera service eases between presets.
#include "Engine/Math/Vector3.h"

namespace Scripts::Core {

class ZoomPreset {
 public:
  ZoomPreset() = default;
  ZoomPreset(const engine::Vector3& followOffset, const engine::Vector3& aimOffset)
      : _followOffset(followOffset), _aimOffset(aimOffset) {}

  const engine::Vector3& FollowOffset() const { return _followOffset; }
  const engine::Vector3& AimOffset() const { return _aimOffset; }

  template <class V>
  void Fields(V& v) {
    v("_followOffset", _followOffset);
    v("_aimOffset", _aimOffset);
  }

 private:
  engine::Vector3 _followOffset;
  engine::Vector3 _aimOffset;
};

}  // namespace Scripts::Core
