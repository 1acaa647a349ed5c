#include "Scripts/TowerDefence/Triggers/PlayerIdleTrigger.h"

#include "Engine/Math/Vector3.h"

namespace Scripts::TowerDefence::Triggers {

void PlayerIdleTrigger::OnTargetEntered(HeroUnit& hero) {
  _playerUnit = &hero;
  _isPlayerInTrigger = true;
  OnPlayerEnter(hero);
  PlayerEntered.Invoke();
}

void PlayerIdleTrigger::OnTargetExit(HeroUnit& hero) {
  OnPlayerExit(hero);
  PlayerExit.Invoke();
}

void PlayerIdleTrigger::Update() {
  if (_isPlayerInTrigger) {
    HeroUnit* hero = _playerUnit.Get();
    engine::Transform* center = _farAwayCenter.Get();
    // A hero that is gone is as far away as can be; a zone without a centre has no presence.
    const bool farAway = !hero || !center ||
                         engine::Vector3::Distance(hero->transform()->position(), center->position()) > _farAwayRadius;
    if (farAway) {
      _isPlayerInTrigger = false;
      if (hero) OnPlayerFarAway(*hero);
      PlayerFarAway.Invoke();
      return;
    }
    OnPlayerStay(*hero);
    PlayerStay.Invoke();
  }
  OnUpdate();
}

}  // namespace Scripts::TowerDefence::Triggers
