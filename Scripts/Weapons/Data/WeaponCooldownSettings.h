/*
 * Describes the pause between two shots of a weapon as a kind and a time, filled from content and
 * read by Weapon.
 */
#pragma once
#include "Engine/Content/Asset.h"
#include "Scripts/Weapons/Enums/CooldownType.h"

namespace Scripts::Weapons::Data {

class WeaponCooldownSettings : public engine::Asset {
 public:
  Enums::CooldownType CooldownType() const { return _cooldownType; }
  // Seconds between shots.
  float CooldownTime() const { return _cooldownTime; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_cooldownType", _cooldownType);
    v("_cooldownTime", _cooldownTime);
  }

 private:
  Enums::CooldownType _cooldownType = Enums::CooldownType::Constant;
  // Has no effect on the wait under Fork, where Weapon::GetCooldown returns 0 without looking at
  // the time.
  float _cooldownTime = 0;
};

}  // namespace Scripts::Weapons::Data
