#pragma once
// The trash: standing still in its zone throws the hero's carried items away, the topmost first, one
// per cool-down that eases from 0.3 s to 0.1 s. Thrown items are lost.
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/TowerDefence/Triggers/Base/ItemCooldown.h"
#include "Scripts/TowerDefence/Triggers/PlayerIdleTrigger.h"

namespace Scripts::Core {
class GameSettings;
}
namespace Scripts::Core::Services::Haptic {
class HapticService;
}

namespace Scripts::Buildings::Trash {

class TrashTrigger : public TowerDefence::Triggers::PlayerIdleTrigger {
 public:
  void Construct(Core::GameSettings& gameSettings, Core::Services::Haptic::HapticService& hapticService);
  bool InCooldown() const { return _cooldown.InCooldown(); }
  void ResetTrigger() { _cooldown.Reset(); }

  template <class V>
  void Fields(V& v) {
    PlayerIdleTrigger::Fields(v);
    v("_itemFlyPoint", _itemFlyPoint);
    v("_spendItemSpeedLerpDuration", _spendItemSpeedLerpDuration);
    v("_spendItemCooldown", _spendItemCooldown);
  }

 protected:
  void OnPlayerEnter(HeroUnit&) override { ResetTrigger(); }
  void OnPlayerStay(HeroUnit& hero) override;

 private:
  engine::Ref<engine::Transform> _itemFlyPoint;
  float _spendItemSpeedLerpDuration = 0.5f;
  engine::Vector2 _spendItemCooldown{0.3f, 0.1f};
  TowerDefence::Triggers::Base::ItemCooldown _cooldown;
  engine::Ref<Core::GameSettings> _gameSettings;
  // Of the application scope, which outlives the scene.
  Core::Services::Haptic::HapticService* _hapticService = nullptr;
};

class Trash : public Base::Building {
 public:
  TrashTrigger* Trigger() const { return _trashTrigger.Get(); }
  void Initialize() override;

  template <class V>
  void Fields(V& v) {
    Building::Fields(v);
    v("_trashTrigger", _trashTrigger);
  }

 private:
  engine::Ref<TrashTrigger> _trashTrigger;
};

}  // namespace Scripts::Buildings::Trash
