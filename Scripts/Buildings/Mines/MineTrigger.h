#pragma once
// A mine's pick-up zone: while the hero is in it with room on his back, the mine's shown items go
// onto his stack one at a time, paced by the shared item cool-down. He need not stand still.
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Vector2.h"
#include "Scripts/TowerDefence/Triggers/Base/ItemCooldown.h"
#include "Scripts/TowerDefence/Triggers/PlayerIdleTrigger.h"

namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::Core::Services::Haptic {
class HapticService;
}

namespace Scripts::Buildings::Mines {

class Mine;

class IMineAssignable {
 public:
  virtual ~IMineAssignable() = default;
  virtual void Assign(Mine* mine) = 0;
};

class MineTrigger : public TowerDefence::Triggers::PlayerIdleTrigger, public IMineAssignable {
 public:
  void Init(engine::IObjectResolver& resolver);
  void Assign(Mine* mine) override;
  Mine* AssignedMine() const;
  engine::Transform* ItemSpawnPoint() const { return _itemSpawnPoint.Get(); }
  bool InCooldown() const { return _cooldown.InCooldown(); }
  const TowerDefence::Triggers::Base::ItemCooldown& ItemCooldown() const { return _cooldown; }
  void ResetTrigger() { _cooldown.Reset(); }

  template <class V>
  void Fields(V& v) {
    PlayerIdleTrigger::Fields(v);
    v("_itemSpawnPoint", _itemSpawnPoint);
    v("_getItemCooldown", _getItemCooldown);
    v("_getItemSpeedLerpDuration", _getItemSpeedLerpDuration);
  }

 protected:
  void OnPlayerEnter(HeroUnit&) override { ResetTrigger(); }
  void OnPlayerExit(HeroUnit&) override { ResetTrigger(); }
  void OnPlayerFarAway(HeroUnit&) override { ResetTrigger(); }
  void OnPlayerStay(HeroUnit& hero) override;

 private:
  engine::Ref<engine::Transform> _itemSpawnPoint;
  engine::Vector2 _getItemCooldown{0.3f, 0.1f};
  float _getItemSpeedLerpDuration = 0.5f;
  const Core::GameSettings* _gameSettings = nullptr;
  Core::Services::Haptic::HapticService* _hapticService = nullptr;
  engine::Ref<Mine> _mine;
  TowerDefence::Triggers::Base::ItemCooldown _cooldown;
};

}  // namespace Scripts::Buildings::Mines
