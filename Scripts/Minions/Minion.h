#pragma once
// A bought worker that gathers one stored resource on its own.
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Minions {

class Minion : public Units::Base::Unit {
 public:
  void Awake() override { _regularScale = transform()->localScale(); }
  // Its local scale when it was created: what the show tween grows it back to.
  const engine::Vector3& RegularScale() const { return _regularScale; }

 private:
  engine::Vector3 _regularScale = engine::Vector3::one;
};

}  // namespace Scripts::Minions
