#pragma once
// A thieving enemy. Initialised enemies are listed in the world's EnemyUnitRegistry (AllEnemies) in
// initialisation order until their object is destroyed.
#include <memory>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/UnitAgent.h"
#include "Scripts/Units/UnitLookAt.h"

namespace Scripts::Units {

class EnemyUnit;
// Its header includes this one; code that walks EnemyUnit's fields includes it too.
class EnemyDirectionArrowVisible;

class EnemyUnitRegistry : public engine::WorldService {
 public:
  explicit EnemyUnitRegistry(engine::World&) { _enemies.reserve(32); }
  const std::vector<engine::Ref<EnemyUnit>>& Items() const { return _enemies; }
  void Add(EnemyUnit* enemy);
  void Remove(EnemyUnit* enemy);
  int Count() const { return static_cast<int>(_enemies.size()); }

 private:
  std::vector<engine::Ref<EnemyUnit>> _enemies;
};

class EnemyUnit : public Base::Unit {
 public:
  static constexpr float kLookAtTargetSpeed = 5;

  // The current world's initialised, not yet destroyed enemies.
  static const std::vector<engine::Ref<EnemyUnit>>& AllEnemies();

  // Builds the agent and look-at companions, joins AllEnemies and reports the new enemy count.
  void Initialize();

  // Set while the enemy is being removed; it must not act any more.
  bool InDestroying() const { return _inDestroying; }
  void SetInDestroying(bool value) { _inDestroying = value; }

  UnitAgent* Agent() const { return _agent.get(); }
  UnitLookAt* LookAt() const { return _lookAt.get(); }

  bool HasDirectionArrow() const { return _hasDirectionArrow; }
  void SetHasDirectionArrow(bool value) { _hasDirectionArrow = value; }
  Markers::DirectionArrow* DirectionArrow() const;
  void SetDirectionArrow(Markers::DirectionArrow* arrow);

  engine::NavMeshAgent* NavigationAgent() const { return _navigationAgent.Get(); }
  engine::Collider* GetCollider() const { return _collider.Get(); }
  Core::Components::VisibleStatusCallbacks* VisibleStatus() const;
  EnemyDirectionArrowVisible* DirectionArrowVisible() const;

  // Hides and destroys its arrow, leaves AllEnemies and reports the new enemy count.
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    Unit::Fields(v);
    v("_navigationAgent", _navigationAgent);
    v("_collider", _collider);
    v("_visibleStatus", _visibleStatus);
    v("_directionArrowVisible", _directionArrowVisible);
  }

 private:
  engine::Ref<engine::NavMeshAgent> _navigationAgent;
  engine::Ref<engine::Collider> _collider;
  engine::Ref<Core::Components::VisibleStatusCallbacks> _visibleStatus;
  engine::Ref<EnemyDirectionArrowVisible> _directionArrowVisible;

  std::unique_ptr<UnitAgent> _agent;
  std::unique_ptr<UnitLookAt> _lookAt;
  bool _inDestroying = false;
  bool _hasDirectionArrow = false;
  engine::Ref<Markers::DirectionArrow> _directionArrow;
};

}  // namespace Scripts::Units
