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
  unit = nullptr;
  const engine::Transform* point = _point.Get();
  const Weapons::Interfaces::IWeaponHolder* holder = _weaponHolder.Get();
  const Weapons::Weapon* weapon = holder ? holder->CurrentWeapon() : nullptr;
  if (point == nullptr || weapon == nullptr) return false;

  const float radius = weapon->DetectionRadius().CurrentValue();
  const engine::Vector3 origin = point->position();
  float best = std::numeric_limits<float>::max();
  for (const engine::Ref<EnemyUnit>& handle : EnemyUnit::AllEnemies()) {
    EnemyUnit* enemy = handle.Get();
    if (enemy == nullptr || !enemy->Health().IsAlive()) continue;
    const float distance = engine::Vector3::Distance(origin, enemy->transform()->position());
    if (distance <= radius && distance < best) {
      unit = enemy;
      best = distance;
    }
  }
  return unit != nullptr;
}

}  // namespace Scripts::Units::UnitFinders
