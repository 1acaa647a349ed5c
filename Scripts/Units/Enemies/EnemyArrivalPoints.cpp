/*
 * Finds arrival points by distance. Both public lookups share one linear scan and differ only in
 * whether occupied points are skipped.
 */
#include "Scripts/Units/Enemies/EnemyArrivalPoints.h"

#include <limits>

#include "Engine/Core/Transform.h"

namespace Scripts::Units::Enemies {

namespace {
UnitArrivalPoint* Closest(const std::vector<engine::Ref<UnitArrivalPoint>>& points, const engine::Vector3& position,
                          bool onlyEmpty) {
  UnitArrivalPoint* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const engine::Ref<UnitArrivalPoint>& ref : points) {
    UnitArrivalPoint* point = ref.Get();
    if (point == nullptr || (onlyEmpty && !point->IsEmpty())) continue;
    const float distance = engine::Vector3::Distance(position, point->transform()->position());
    // The null test accepts the first candidate at whatever distance, and the strict comparison
    // keeps the earlier of two equals: distances 4, 2, 2 give the second point.
    if (best == nullptr || distance < bestDistance) {
      best = point;
      bestDistance = distance;
    }
  }
  return best;
}
}  // namespace

bool EnemyArrivalPoints::HasEmptyPoint() const {
  for (const engine::Ref<UnitArrivalPoint>& ref : _arrivalPoints)
    if (const UnitArrivalPoint* point = ref.Get(); point && point->IsEmpty()) return true;
  return false;
}

// The output is written in both cases: on failure the caller's pointer becomes null.
bool EnemyArrivalPoints::TryGetClosestEmptyPoint(const engine::Vector3& position, UnitArrivalPoint*& point) const {
  point = Closest(_arrivalPoints, position, true);
  return point != nullptr;
}

UnitArrivalPoint* EnemyArrivalPoints::GetClosestPoint(const engine::Vector3& position) const {
  return Closest(_arrivalPoints, position, false);
}

}  // namespace Scripts::Units::Enemies
