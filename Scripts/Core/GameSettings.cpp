/*
 * Defines the two getters whose returned types the header knows only by forward declaration,
 * sparing its users the full weapon and animator headers.
 */
#include "Scripts/Core/GameSettings.h"

#include "Engine/Rendering/AnimatorController.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Core {

Weapons::Weapon* GameSettings::DefaultWeaponTemplate() const { return _defaultWeaponTemplate.Get(); }
engine::RuntimeAnimatorController* GameSettings::PlayerIdleAnimatorController() const {
  return _playerIdleAnimatorController.Get();
}

}  // namespace Scripts::Core
