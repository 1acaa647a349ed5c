/*
 * Scans the enemy registry once per call and keeps the nearest candidate so far. The range comes
 * from the holder's current weapon at the time of the call, so a weapon change counts from the
 * next search.
 */
#include "Scripts/Units/UnitFinders/EnemyFinder.h"

#include <limits>

#include "Engine/Math/Vector3.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Units::UnitFinders {

EnemyFinder::EnemyFinder(engine::Transform* point, Weapons::Interfaces::IWeaponHolder* weaponHolder)
    : _point(point), _weaponHolder(weaponHolder) {}

bool EnemyFinder::TryFindUnit(EnemyUnit*& unit) {
  // Cleared first, so every early return leaves the caller with no stale target.
  unit = nullptr;
  const engine::Transform* point = _point.Get();
  const Weapons::Interfaces::IWeaponHolder* holder = _weaponHolder.Get();
  const Weapons::Weapon* weapon = holder ? holder->CurrentWeapon() : nullptr;
  if (point == nullptr || weapon == nullptr) return false;

  const float radius = weapon->DetectionRadius().CurrentValue();
  const engine::Vector3 origin = point->position();
  // Distances from the packed positions first: only an enemy that would be the nearest yet is looked at.
  EnemyUnitRegistry& registry = engine::World::Current().Service<EnemyUnitRegistry>();
  // Both lists are read with one index: positions[i] must belong to enemies[i].
  const std::vector<engine::Vector3>& positions = registry.Positions();
  const std::vector<engine::Ref<EnemyUnit>>& enemies = registry.Items();
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i < enemies.size(); ++i) {
    const float distance = engine::Vector3::Distance(origin, positions[i]);
    // The range edge counts as inside. With radius 5 and living enemies at 6, 4, 4 and 3, the
    // first is skipped, the second taken, the third loses the tie and the last wins.
    if (!(distance <= radius && distance < best)) continue;
    EnemyUnit* enemy = enemies[i].Get();
    if (enemy == nullptr || !enemy->Health().IsAlive()) continue;
    unit = enemy;
    best = distance;
  }
  return unit != nullptr;
}

}  // namespace Scripts::Units::UnitFinders
