/*
 * Counts the time the hero stands in the zone and, once it is long enough, stores the weapon as
 * selected and hands it to the hero. The selection itself lives in GameProgression;
 * _isWeaponSelected is a local mark that also stops the count for the rest of a visit.
 */
#include "Scripts/TowerDefence/Triggers/SelectWeaponTrigger.h"

#include "Engine/Core/Time.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"

namespace Scripts::TowerDefence::Triggers {

using Progression::GameProgression;

bool SelectWeaponTrigger::IsSelected() const {
  const Core::GameSettings* settings = _gameSettings.Get();
  if (settings == nullptr || !_weapon) return false;
  return GameProgression::GetSelectedWeaponTemplate(settings->AllPlayerWeapons()) == _weapon;
}

void SelectWeaponTrigger::OnPlayerEnter(HeroUnit&) {
  _elapsedTime = 0;
  // Read again on entry, because the selection may have changed since the last visit.
  _isWeaponSelected = IsSelected();
  Animations::AnimationShortCuts::PopEffect(transform(), RegularScale(), 1.03f, 0.1f, true, 2, engine::Ease::InOutCirc);
}

void SelectWeaponTrigger::OnPlayerStay(HeroUnit& hero) {
  if (_isWeaponSelected) return;
  _elapsedTime += engine::Time::deltaTime();
  if (_elapsedTime >= _timeToSelectWeapon) SelectWeapon(hero);
}

void SelectWeaponTrigger::SelectWeapon(HeroUnit& hero) {
  Weapons::Weapon* weapon = _weapon.Get();
  // Standing on an unbought weapon's zone hands it out for nothing otherwise.
  if (weapon == nullptr || !GameProgression::IsWeaponPurchased(*weapon)) {
    _isWeaponSelected = true;  // nothing more this visit
    return;
  }
  // Selection, equipping and the mark all come before StatusChanged, so a listener that calls
  // UpdateView already sees the new state.
  GameProgression::SelectWeapon(*weapon);
  hero.WeaponAttack().ChangeWeapon(weapon);
  _isWeaponSelected = true;
  Animations::AnimationShortCuts::PopEffect(transform(), RegularScale(), 1.1f, 0.1f, true, 2, engine::Ease::InOutCirc);
  StatusChanged.Invoke();
}

void SelectWeaponTrigger::UpdateView() {
  // Refreshes the mark as well as the colour, so a call during a visit can start the count again.
  _isWeaponSelected = IsSelected();
  if (engine::SpriteRenderer* outline = _outline.Get())
    outline->SetColor(_isWeaponSelected ? engine::Color(0, 1, 1, 1) : engine::Color(1, 1, 1, 1));
}

}  // namespace Scripts::TowerDefence::Triggers
