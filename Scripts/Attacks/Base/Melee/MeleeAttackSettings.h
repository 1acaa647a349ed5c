/*
 * Holds the radius and offset of a melee attack's search sphere as a content asset. Fields passes
 * the base asset's own fields to the visitor first, then these two by name.
 */
#pragma once
#include "Engine/Content/Asset.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::Attacks::Base::Melee {

class MeleeAttackSettings : public engine::Asset {
 public:
  float Radius() const { return _overlapRadius; }
  // In the start point's local space.
  const engine::Vector3& Offset() const { return _overlapOffset; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_overlapRadius", _overlapRadius);
    v("_overlapOffset", _overlapOffset);
  }

 private:
  float _overlapRadius = 0.8f;
  engine::Vector3 _overlapOffset;
};

}  // namespace Scripts::Attacks::Base::Melee
