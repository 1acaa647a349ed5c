#pragma once
// The visual model of a unit, under its view holder; pops, turns and weapons work on it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::Units::Base {

class UnitView : public engine::Behaviour {
 public:
  // Its local scale when it became the unit's view.
  const engine::Vector3& RegularScale() const { return _regularScale; }
  void Init() { _regularScale = transform()->localScale(); }

 private:
  engine::Vector3 _regularScale = engine::Vector3::one;
};

}  // namespace Scripts::Units::Base
