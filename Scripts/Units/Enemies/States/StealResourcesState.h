#pragma once
// Takes one item every 0.5 s from the target container into the thief's stack until the stack is
// full (then it runs away) or the stock is gone (then it looks for another container). Built once
// per enemy: the steal count and the timer's time carry over between visits.
#include <memory>

#include "Engine/FSM/IState.h"
#include "Scripts/Abilities/Modifiers/MultiplierModifier.h"
#include "Scripts/Core/Components/Timer.h"

namespace Scripts::Buildings::Base {
class ResourceContainer;
}
namespace Scripts::Idler {
class IdlerItem;
}
namespace Scripts::Units {
class EnemyUnit;
}

namespace Scripts::Units::Enemies::States {

class StealResourcesState : public engine::IState<EnemyUnit> {
 public:
  static constexpr float kStealCooldown = 0.5f;

  explicit StealResourcesState(EnemyUnit& enemy);

  void OnEnter() override;
  void OnRun() override;
  EnemyUnit& Initializer() const override { return *_enemy; }

  int StealCount() const { return _stealCount; }
  int Capacity() const { return _capacity; }

 private:
  void StealResource();
  void PerformStealing(Buildings::Base::ResourceContainer& container);
  Idler::IdlerItem* MakeStolenItem(Buildings::Base::ResourceContainer& container) const;

  EnemyUnit* _enemy;
  Core::Components::Timer _timer;
  int _capacity = 10;
  std::shared_ptr<Abilities::Modifiers::MultiplierModifier> _speedModifier;
  int _stealCount = 0;
  bool _isModifierApplied = false;
};

}  // namespace Scripts::Units::Enemies::States
