#pragma once
// What a dying enemy does: drops its pickups, gives its stolen items back (flying into the hero when
// he made the kill, at once otherwise), greys out and is destroyed after a delay.
#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Units/Deaths/UnitDeath.h"
#include "Scripts/Units/Enemies/EnemyDeathSettings.h"

namespace Scripts::Attacks::Visitors {
class UnitAttackVisitor;
}
namespace Scripts::Idler {
class IdlerItem;
}
namespace Scripts::Levels {
class Game;
}
namespace Scripts::Units {
class EnemyUnit;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::Units::Enemies {

class EnemyDeath : public Deaths::UnitDeath {
 public:
  static const int OutlineWidth;

  // game may be none (no pickup rule by state then: experience never drops).
  EnemyDeath(EnemyUnit& enemyUnit, Player::PlayerUnit* playerUnit, const EnemyDeathSettings& deathSettings,
             Scripts::Attacks::Visitors::UnitAttackVisitor* attackVisitor, Levels::Game* game);

  // The item flies from where it is into the hero after delay, and counts when it lands.
  static engine::Task<void> FlyToPlayer(engine::Ref<Idler::IdlerItem> item, engine::Ref<Player::PlayerUnit> hero,
                                        float delay, float duration, float jumpPower);

 protected:
  void OnDeath() override;

 private:
  void DropPickups();
  void DropStolenResources();
  // Jumps the object to a random point radius away around the enemy at height 0.5.
  engine::Tween SpawnItem(engine::Transform* item, bool fromTemplate, float radius, float duration, float jumpPower);
  static engine::Task<void> PlayDeathAnimation(engine::Ref<EnemyUnit> enemy, EnemyDeathSettings settings,
                                               engine::CancellationToken token);

  engine::Ref<EnemyUnit> _enemyUnit;
  engine::Ref<Player::PlayerUnit> _playerUnit;
  EnemyDeathSettings _deathSettings;
  engine::Ref<Scripts::Attacks::Visitors::UnitAttackVisitor> _attackVisitor;
  // A plain object of the game scope, which outlives its enemies.
  Levels::Game* _game;
  engine::CancellationToken _cancellationToken;
};

}  // namespace Scripts::Units::Enemies
