#pragma once
// A weapon of the hero, made from a weapon template. Its save key keys its stored level and the
// unlocked, purchased and selected flags.
#include <memory>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Abilities/Ammo.h"
#include "Scripts/Abilities/Cooldown/Cooldown.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Progression/SaveKey.h"

namespace Scripts::Weapons {

class Weapon : public engine::Behaviour {
 public:
  Progression::SaveKey* SaveKey() const { return _saveKey.Get(); }

  // Until the weapon reads its level configurations, its abilities hold the values of a default
  // level: a magazine of 8, damage and radius 100, no attack cool-down and no reload time.
  Abilities::Ammo& Ammo() const { return *_ammo; }
  Abilities::Damage& Damage() const { return *_damage; }
  Abilities::DetectionRadius& DetectionRadius() const { return *_detectionRadius; }
  // Both read by their processed maximum.
  Abilities::Cooldown::Cooldown& AttackCooldown() const { return *_attackCooldown; }
  Abilities::Cooldown::Cooldown& ReloadingCooldown() const { return *_reloadingCooldown; }

  // Every ability's modifier list emptied; values and events untouched.
  void ResetAbilities();

  // Off while the first theft is shown, so the hero does not shoot meanwhile.
  bool IsAttackAllowed() const { return _isAttackAllowed; }
  void SetIsAttackAllowed(bool value) { _isAttackAllowed = value; }

  template <class V>
  void Fields(V& v) {
    v("_saveKey", _saveKey);
  }

 private:
  engine::Ref<Progression::SaveKey> _saveKey;
  std::unique_ptr<Abilities::Ammo> _ammo = std::make_unique<Abilities::Ammo>(8.0f, 8.0f);
  std::unique_ptr<Abilities::Damage> _damage = std::make_unique<Abilities::Damage>(Abilities::DamageSettings{});
  std::unique_ptr<Abilities::DetectionRadius> _detectionRadius =
      std::make_unique<Abilities::DetectionRadius>(Abilities::DetectionRadiusSettings{});
  std::unique_ptr<Abilities::Cooldown::Cooldown> _attackCooldown = std::make_unique<Abilities::Cooldown::Cooldown>(0.0f, 0.0f);
  std::unique_ptr<Abilities::Cooldown::Cooldown> _reloadingCooldown =
      std::make_unique<Abilities::Cooldown::Cooldown>(0.0f, 0.0f);
  bool _isAttackAllowed = true;
};

inline void Weapon::ResetAbilities() {
  _ammo->Reset();
  _damage->Reset();
  _detectionRadius->Reset();
  _attackCooldown->Reset();
  _reloadingCooldown->Reset();
}

}  // namespace Scripts::Weapons
