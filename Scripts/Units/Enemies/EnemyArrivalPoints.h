#pragma once
// The standing slots a resource container offers to thieves.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Units/Enemies/UnitArrivalPoint.h"

namespace Scripts::Units::Enemies {

class EnemyArrivalPoints : public engine::Behaviour {
 public:
  bool HasEmptyPoint() const;
  // The free slot nearest to position; the first of equal distances wins.
  bool TryGetClosestEmptyPoint(const engine::Vector3& position, UnitArrivalPoint*& point) const;
  // The nearest slot, free or not; none without slots.
  UnitArrivalPoint* GetClosestPoint(const engine::Vector3& position) const;

  // A container without a slot could never be robbed.
  std::string Validate() const {
    return _arrivalPoints.empty() ? "field '_arrivalPoints': a container needs at least one arrival slot" : "";
  }

  template <class V>
  void Fields(V& v) {
    v("_arrivalPoints", _arrivalPoints);
  }

 private:
  std::vector<engine::Ref<UnitArrivalPoint>> _arrivalPoints;
};

}  // namespace Scripts::Units::Enemies
