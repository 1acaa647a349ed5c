/*
 * Picks a target in one pass over the enemy registry, cheapest tests first: distance, then life,
 * then the slow-down state. The tower's config decides whether that last test applies, and only an
 * enemy passing them all becomes the new best.
 */
#include "Scripts/Units/UnitFinders/TowerEnemyFinder.h"

#include <limits>

#include "Engine/Math/Vector3.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Towers/TowerConfig.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"

namespace Scripts::Units::UnitFinders {

// The range is kept as a plain pointer, so it is valid only as long as its owner lives.
TowerEnemyFinder::TowerEnemyFinder(TowerDefence::Towers::Tower* tower, engine::Transform* point,
                                   Abilities::DetectionRadius& detectionRadius)
    : _tower(tower), _point(point), _detectionRadius(&detectionRadius) {}

bool TowerEnemyFinder::TryFindUnit(EnemyUnit*& unit) {
  unit = nullptr;
  // The range belongs to the tower: without it, it is gone too.
  const TowerDefence::Towers::Tower* tower = _tower.Get();
  const engine::Transform* point = _point.Get();
  // Has to come before _detectionRadius is used below.
  if (tower == nullptr || point == nullptr) return false;

  const engine::Vector3 origin = point->position();
  // Read once per search, so a single range holds for the whole pass.
  const float radius = _detectionRadius->CurrentValue();
  const TowerDefence::Towers::TowerConfig* config = tower->Config();
  // A tower without a config skips nobody.
  const bool skipSlowed = config != nullptr && config->SlowDown();
  // Distances from the packed positions first: only an enemy that would be the nearest yet is looked at.
  EnemyUnitRegistry& registry = engine::World::Current().Service<EnemyUnitRegistry>();
  const std::vector<engine::Vector3>& positions = registry.Positions();
  const std::vector<engine::Ref<EnemyUnit>>& enemies = registry.Items();
  float best = std::numeric_limits<float>::max();
  for (size_t i = 0; i < enemies.size(); ++i) {
    const float distance = engine::Vector3::Distance(origin, positions[i]);
    if (distance > radius || distance >= best) continue;
    EnemyUnit* enemy = enemies[i].Get();
    if (enemy == nullptr || !enemy->Health().IsAlive()) continue;
    if (skipSlowed) {
      const Enemies::Impacts::EnemyImpactsManager* impacts = enemy->EnemyImpactsManager();
      // Skipped before best changes, so a slowed enemy never hides a farther one: slowed at 2 and
      // unslowed at 4, within range 5, gives the one at 4. If all in range are slowed, nothing is
      // found.
      if (impacts != nullptr && impacts->HasSlowDown()) continue;
    }
    unit = enemy;
    best = distance;
  }
  return unit != nullptr;
}

}  // namespace Scripts::Units::UnitFinders
