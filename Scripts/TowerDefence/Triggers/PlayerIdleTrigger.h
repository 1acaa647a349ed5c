#pragma once
// A zone the hero acts in by standing: presence starts when he enters and ends only once he is
// farther than _farAwayRadius from _farAwayCenter, so walking out of the collider but staying close
// keeps the zone's per-frame stay going.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/TowerDefence/Triggers/Base/Trigger.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::TowerDefence::Triggers {

class PlayerIdleTrigger : public Base::Trigger<Units::Player::PlayerUnit> {
 public:
  using HeroUnit = Units::Player::PlayerUnit;

  // The hero that last entered; none before.
  HeroUnit* PlayerUnit() const { return _playerUnit.Get(); }
  bool IsPlayerInTrigger() const { return _isPlayerInTrigger; }
  engine::Transform* FarAwayCenter() const { return _farAwayCenter.Get(); }
  float FarAwayRadius() const { return _farAwayRadius; }

  engine::Event<> PlayerEntered;
  engine::Event<> PlayerStay;
  engine::Event<> PlayerExit;
  engine::Event<> PlayerFarAway;

  // While present: the far-away test, then the stay (or, once too far, the far-away call and nothing
  // more this frame); then OnUpdate.
  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("_farAwayCenter", _farAwayCenter);
    v("_farAwayRadius", _farAwayRadius);
  }

 protected:
  void OnTargetEntered(HeroUnit& hero) override;
  // Presence goes on after the physics exit.
  void OnTargetExit(HeroUnit& hero) override;

  virtual void OnPlayerEnter(HeroUnit&) {}
  virtual void OnPlayerStay(HeroUnit&) {}
  virtual void OnPlayerExit(HeroUnit&) {}
  virtual void OnPlayerFarAway(HeroUnit&) {}
  virtual void OnUpdate() {}

 private:
  engine::Ref<engine::Transform> _farAwayCenter;
  float _farAwayRadius = 1;
  engine::Ref<HeroUnit> _playerUnit;
  bool _isPlayerInTrigger = false;
};

}  // namespace Scripts::TowerDefence::Triggers
