#pragma once
// A tower's target search: the nearest living enemy within its range; a slowing tower skips enemies
// that are slowed already.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/UnitFinders/IUnitFinder.h"

namespace Scripts::TowerDefence::Towers {
class Tower;
}

namespace Scripts::Units::UnitFinders {

class TowerEnemyFinder : public IUnitFinder<EnemyUnit> {
 public:
  // detectionRadius: the tower's range, owned by the tower and read at each enemy.
  TowerEnemyFinder(TowerDefence::Towers::Tower* tower, engine::Transform* point,
                   Abilities::DetectionRadius& detectionRadius);

  // Ties keep the enemy listed first; nothing once the tower is gone.
  bool TryFindUnit(EnemyUnit*& unit) override;

 private:
  engine::Ref<TowerDefence::Towers::Tower> _tower;
  engine::Ref<engine::Transform> _point;
  Abilities::DetectionRadius* _detectionRadius;
};

}  // namespace Scripts::Units::UnitFinders
