#pragma once
// The timed impacts towers put on an enemy. A slow-down multiplies the enemy's speed through one
// modifier of its own (apart from the stealing slow-down; both multiply) until its time runs out
// without a new hit; a new hit renews the time instead of adding to it.
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Abilities/Modifiers/MultiplierModifier.h"
#include "Scripts/Units/Enemies/Impacts/ImpactRequest.h"
#include "Scripts/Units/Enemies/Impacts/SlowDown.h"

namespace Scripts::Units {
class EnemyUnit;
}

namespace Scripts::Units::Enemies::Impacts {

class EnemyImpactsManager : public engine::Behaviour {
 public:
  EnemyImpactsManager() { _impactRequests.reserve(4); }

  // Nothing on a dead enemy.
  void ApplyImpact(const SlowDown& slowDown);
  bool HasSlowDown() const;
  // Destroys every request's effect object; the requests keep running.
  void DestroyEffects();

  const std::vector<ImpactRequest>& ImpactRequests() const { return _impactRequests; }
  const Abilities::Modifiers::MultiplierModifier& SlowDownModifier() const { return *_slowDownModifier; }

  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("_enemyUnit", _enemyUnit);
  }

 private:
  ImpactRequest* Find(ImpactType type);
  void Revert(const ImpactRequest& request);
  void UpdateAgentSpeed();

  engine::Ref<EnemyUnit> _enemyUnit;
  std::vector<ImpactRequest> _impactRequests;
  std::shared_ptr<Abilities::Modifiers::MultiplierModifier> _slowDownModifier =
      std::make_shared<Abilities::Modifiers::MultiplierModifier>(1.0f);
};

}  // namespace Scripts::Units::Enemies::Impacts
