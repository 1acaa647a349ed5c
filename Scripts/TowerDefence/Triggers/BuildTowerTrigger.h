#pragma once
// A tower build spot: while the hero is at it, the pay-in zones of its tower variants fan out one
// after another; once any variant is bought the spot closes for good, the other zones' partial
// payments going back into the wallets.
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/PurchaseBuildingCallback.h"
#include "Scripts/TowerDefence/Triggers/PlayerIdleTrigger.h"

namespace Scripts::TowerDefence::Triggers {

class BuildTowerTrigger;

// Children of a spot that want it are handed it when it is created.
class IBuildTowerTriggerAssignable {
 public:
  virtual ~IBuildTowerTriggerAssignable() = default;
  virtual void Assign(BuildTowerTrigger* trigger) = 0;
};

class BuildTowerTrigger : public PlayerIdleTrigger {
 public:
  std::vector<PurchaseBuildingCallback*> PurchaseTowerTriggers() const;
  // A spot whose tower was bought in an earlier run is gone at once: the variants it would still
  // show must not sell a second tower onto the same spot.
  void Start() override;
  void OnDestroy() override;

  template <class V>
  void Fields(V& v) {
    PlayerIdleTrigger::Fields(v);
    v("_triggerView", _triggerView);
    v("_showTowerDelay", _showTowerDelay);
    v("_purchaseTowerTriggers", _purchaseTowerTriggers);
  }

 protected:
  void OnAwake() override;
  void OnPlayerEnter(HeroUnit& hero) override;
  void OnPlayerFarAway(HeroUnit& hero) override;

 private:
  void DestroyAllWithAnimation();
  static engine::Task<void> DestroyAfter(engine::Ref<engine::GameObject> spot, float delay, engine::CancellationToken token);

  engine::Ref<engine::Transform> _triggerView;
  float _showTowerDelay = 0.2f;
  std::vector<engine::Ref<PurchaseBuildingCallback>> _purchaseTowerTriggers;
  std::vector<engine::Connection> _purchasedConnections;
  bool _closing = false;
};

// Holds the level's build spots.
class BuildTowerTriggers : public engine::Behaviour {
 public:
  void Construct();
  void EnableTriggers();
  void DisableTriggers();

  template <class V>
  void Fields(V& v) {
    v("_buildTowerTriggers", _buildTowerTriggers);
  }

 private:
  std::vector<engine::Ref<BuildTowerTrigger>> _buildTowerTriggers;
};

}  // namespace Scripts::TowerDefence::Triggers
