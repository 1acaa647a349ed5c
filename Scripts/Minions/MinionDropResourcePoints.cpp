/*
 * Picks the drop point nearest to a worker by scanning every point and comparing straight-line
 * distances, not the length of the walk.
 */
#include "Scripts/Minions/MinionDropResourcePoints.h"

#include "Scripts/Minions/Minion.h"

namespace Scripts::Minions {

engine::Vector3 MinionDropResourcePoints::GetClosestPosition(const Minion& minion) const {
  return GetClosestPosition(minion.transform()->position());
}

engine::Vector3 MinionDropResourcePoints::GetClosestPosition(const engine::Vector3& position) const {
  engine::Vector3 closest = engine::Vector3::zero;
  float best = 0;
  // This flag lets the first live point in; best starts at 0, and no distance is below 0, so
  // comparing alone would leave the origin as the result.
  bool found = false;
  for (const engine::Ref<engine::Transform>& point : _points) {
    const engine::Transform* transform = point.Get();
    if (transform == nullptr) continue;
    const float distance = engine::Vector3::Distance(position, transform->position());
    if (!found || distance < best) {
      closest = transform->position();
      best = distance;
      found = true;
    }
  }
  return closest;
}

}  // namespace Scripts::Minions
