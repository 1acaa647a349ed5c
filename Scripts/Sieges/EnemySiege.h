#pragma once
// Feeds a siege preset's waves to the enemy spawner one after another. One per game scope; the
// waves arrive with the sieges.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"

namespace Scripts::Sieges {

class EnemySiege {
 public:
  using Inject = void(Units::Spawner::EnemySpawner&);
  explicit EnemySiege(Units::Spawner::EnemySpawner& enemySpawner) : _enemySpawner(&enemySpawner) {}
  EnemySiege(const EnemySiege&) = delete;
  EnemySiege& operator=(const EnemySiege&) = delete;

  Units::Spawner::EnemySpawner* EnemySpawner() const { return _enemySpawner.Get(); }

  engine::Event<> SiegeCompleted;

 private:
  engine::Ref<Units::Spawner::EnemySpawner> _enemySpawner;
};

}  // namespace Scripts::Sieges
