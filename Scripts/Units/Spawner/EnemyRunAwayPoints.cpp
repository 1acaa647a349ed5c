/*
 * Picks the nearest of a list of points by a linear scan that skips references no longer alive.
 */
#include "Scripts/Units/Spawner/EnemyRunAwayPoints.h"

namespace Scripts::Units::Spawner {

engine::Transform* EnemyRunAwayPoints::GetClosest(const engine::Vector3& position) const {
  engine::Transform* closest = nullptr;
  float closestDistance = 0;
  for (const engine::Ref<engine::Transform>& ref : _points) {
    engine::Transform* point = ref.Get();
    if (!point) continue;
    const float distance = engine::Vector3::Distance(point->position(), position);
    // The first live point is taken whatever its distance, so the initial 0 is never compared.
    if (!closest || distance < closestDistance) {
      closest = point;
      closestDistance = distance;
    }
  }
  return closest;
}

}  // namespace Scripts::Units::Spawner
