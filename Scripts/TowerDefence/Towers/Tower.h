#pragma once
// A building that, once bought, defends the warehouses and mines on its own: it keeps the nearest
// living enemy within range as its target, turns its turret toward it and fires when the turret
// points closely enough at it and its last shot has cooled down. Without a target the turret idles
// toward a point that wanders around the tower's foot. The stored level under the save key picks the
// level config in force.
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Abilities/Cooldown/Cooldown.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Core/Components/Timer.h"
#include "Scripts/TowerDefence/Towers/TowerAttack.h"
#include "Scripts/TowerDefence/Towers/TowerConfig.h"
#include "Scripts/TowerDefence/Towers/TowerView.h"
#include "Scripts/Units/UnitFinders/IUnitFinder.h"

namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::Units {
class EnemyUnit;
}

namespace Scripts::TowerDefence::Towers {

class Tower : public Buildings::Base::Building {
 public:
  static constexpr const char* LookAtPointName = "Tower Look At Point";

  Tower();
  ~Tower() override;

  // Resolves the game settings from the building's resolver and sets up the stored level.
  void Initialize() override;
  // The config of the stored level (absent = 1, clamped into the list); the tower-upgrade item calls
  // it after raising the stored level.
  void UpdateLevel();
  // One level up, stored under the save key; nothing at the last level.
  void UpLevel();
  // Nothing for the config already in force. Otherwise the model is replaced by the config's and
  // the abilities set up from it; the first call also builds the attack, the finder, the timers and
  // the look point.
  void Setup(TowerConfig* config);

  // 1-based; 0 before the first set-up.
  int CurrentLevel() const { return _currentLevel; }
  const std::vector<engine::Ref<TowerConfig>>& Levels() const { return _towerLevels; }
  const engine::Vector2& ClampRotationX() const { return _clampRotationX; }
  Units::EnemyUnit* CurrentTarget() const;
  TowerView* View() const { return _view.Get(); }
  TowerConfig* Config() const { return _config.Get(); }
  bool IsSetup() const { return _isSetup; }
  Core::GameSettings* GameSettings() const;
  // The abilities, the attack and the look point exist from the first set-up on; none before.
  Abilities::DetectionRadius* Radius() const { return _radius.get(); }
  Abilities::Damage* Damage() const { return _damage.get(); }
  Abilities::Cooldown::Cooldown* AttackCooldown() const { return _attackCooldown.get(); }
  TowerAttack* Attack() const { return _attack.get(); }
  engine::Transform* LookAtPoint() const { return _lookAtPoint.Get(); }
  const Core::Components::Timer& SearchTimer() const { return _searchTimer; }
  const Core::Components::Timer& IdleTimer() const { return _idleTimer; }

  void Update() override;

  template <class V>
  void Fields(V& v) {
    Building::Fields(v);
    v("_towerLevels", _towerLevels);
    v("_clampRotationX", _clampRotationX);
  }

 private:
  void InitializeComponents(const TowerConfig& config);
  void SearchTarget();
  void SetRandomPointToLookAt();
  void LookAtRandomPoint(engine::Transform* turret, const TowerConfig& config);
  void LookAtTarget(engine::Transform* turret, const TowerConfig& config, Units::EnemyUnit& target);
  float TowerAngleToAttack() const;

  std::vector<engine::Ref<TowerConfig>> _towerLevels;
  engine::Vector2 _clampRotationX{-25, 25};

  int _currentLevel = 0;
  engine::Ref<TowerConfig> _config;
  engine::Ref<TowerView> _view;
  engine::Ref<Units::EnemyUnit> _currentTarget;
  engine::Ref<Core::GameSettings> _gameSettings;
  engine::Ref<engine::Transform> _lookAtPoint;
  std::unique_ptr<Abilities::Damage> _damage;
  std::unique_ptr<Abilities::DetectionRadius> _radius;
  std::unique_ptr<Abilities::Cooldown::Cooldown> _attackCooldown;
  std::unique_ptr<TowerAttack> _attack;
  std::unique_ptr<Units::UnitFinders::IUnitFinder<Units::EnemyUnit>> _enemyFinder;
  Core::Components::Timer _searchTimer;
  Core::Components::Timer _idleTimer;
  bool _isSetup = false;
};

}  // namespace Scripts::TowerDefence::Towers
