#pragma once
// Standing in it for a while selects and equips its weapon, once per visit; only a weapon that is
// bought (or bought by default) can be selected.
#include "Engine/Content/References.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Renderer.h"
#include "Scripts/TowerDefence/Triggers/PlayerIdleTrigger.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Core {
class GameSettings;
}

namespace Scripts::TowerDefence::Triggers {

class SelectWeaponTrigger : public PlayerIdleTrigger {
 public:
  bool IsWeaponSelected() const { return _isWeaponSelected; }
  // Outline cyan while its weapon is the selected one, white otherwise.
  void UpdateView();

  engine::Event<> StatusChanged;

  template <class V>
  void Fields(V& v) {
    PlayerIdleTrigger::Fields(v);
    v("_weapon", _weapon);
    v("_outline", _outline);
    v("_gameSettings", _gameSettings);
    v("_timeToSelectWeapon", _timeToSelectWeapon);
  }

 protected:
  void OnPlayerEnter(HeroUnit& hero) override;
  void OnPlayerStay(HeroUnit& hero) override;
  void OnPlayerExit(HeroUnit&) override { _elapsedTime = 0; }
  void OnPlayerFarAway(HeroUnit&) override { _elapsedTime = 0; }

 private:
  bool IsSelected() const;
  void SelectWeapon(HeroUnit& hero);

  engine::Ref<Weapons::Weapon> _weapon;
  engine::Ref<engine::SpriteRenderer> _outline;
  engine::Ref<Core::GameSettings> _gameSettings;
  float _timeToSelectWeapon = 1;
  bool _isWeaponSelected = false;
  float _elapsedTime = 0;
};

}  // namespace Scripts::TowerDefence::Triggers
