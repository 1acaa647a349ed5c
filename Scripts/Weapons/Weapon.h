#pragma once
// A weapon of the hero, made from a weapon template. Its save key keys its stored level and the
// unlocked, purchased and selected flags. It holds one configuration per level, five abilities and
// one attack built from the configuration, and fires that attack when asked, spending ammunition,
// waiting its cool-down and reloading when the magazine runs low.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Physics/LayerMask.h"
#include "Scripts/Abilities/Fwd.h"
#include "Scripts/Attacks/Fwd.h"
#include "Scripts/Core/Fwd.h"
#include "Scripts/Core/Services/Haptic/Haptic.h"
#include "Scripts/Progression/Fwd.h"
#include "Scripts/Units/Fwd.h"
#include "Scripts/Weapons/Fwd.h"

namespace Scripts::Weapons {

class Weapon : public engine::Behaviour, public engine::Injectable<Weapon> {
 public:
  Weapon();
  ~Weapon() override;

  // Injection when the weapon is made through the container: the stored level's configuration (the
  // level clamped into the list) and a full magazine.
  void Construct(Core::Services::Haptic::HapticService& hapticService);

  Progression::SaveKey* SaveKey() const;
  // Degrees of yaw the holder's view keeps adding while aiming with this weapon.
  float AimingOffsetY() const { return _aimingOffsetY; }
  Core::Services::Haptic::Haptic HapticOnShot() const { return _hapticOnShot; }
  // One configuration per level, level 1 first.
  const std::vector<engine::Ref<Data::WeaponConfig>>& Levels() const { return _weaponLevels; }

  // The configuration in use; none before the weapon read its levels.
  Data::WeaponConfig* Config() const;
  // 1-based; 0 before the weapon read its levels.
  int CurrentLevel() const { return _currentLevel; }
  WeaponView* View() const;
  // Built by Setup and Configure; none before, or when the configuration names no usable attack.
  Attacks::Base::Attack* Attack() const { return _attack.get(); }
  Units::Base::Unit* Owner() const;
  // A shot's cool-down is running.
  bool InAttack() const { return _inAttack; }
  bool InReloading() const { return _inReloading; }

  // Until the weapon reads its level configurations, its abilities hold the values of a default
  // level: a magazine of 8, damage and radius 100, no attack cool-down and no reload time.
  Abilities::Ammo& Ammo() const { return *_ammo; }
  Abilities::Damage& Damage() const { return *_damage; }
  Abilities::DetectionRadius& DetectionRadius() const { return *_detectionRadius; }
  // Both read by their processed maximum.
  Abilities::Cooldown::Cooldown& AttackCooldown() const { return *_attackCooldown; }
  Abilities::Cooldown::Cooldown& ReloadingCooldown() const { return *_reloadingCooldown; }

  // attackPoint: where shots start; none takes the view's muzzle.
  void Setup(engine::LayerMask layerMask, Units::Base::Unit* owner, engine::Transform* attackPoint);
  // A new view, the abilities set up again from the configuration (their events raised) and the
  // attack rebuilt from the muzzle; raises ConfigChanged.
  void Configure(Data::WeaponConfig& config);
  // To the next level's configuration, stored; nothing at the last level.
  void UpLevel();
  // Every ability's modifier list emptied; values and events untouched.
  void ResetAbilities();

  // Starts a shot at the target unless attacks are off, a cool-down or a reload runs, the weapon
  // has no attack, or the hero's aim has not settled yet. The shot itself runs on the frame loop.
  bool TryPerformAttack(Units::Base::Unit& target);
  // No target: false.
  bool TryPerformAttack(Units::Base::Unit* target) { return target != nullptr && TryPerformAttack(*target); }
  // Seconds a shot waits before the next: the attack cool-down's processed maximum, 0 for Fork.
  float GetCooldown() const;

  // Off while the first theft is shown, so the hero does not shoot meanwhile.
  bool IsAttackAllowed() const { return _isAttackAllowed; }
  void SetIsAttackAllowed(bool value) { _isAttackAllowed = value; }

  engine::Event<Data::WeaponConfig*> ConfigChanged;
  engine::Event<> ReloadingStarted;
  engine::Event<> ReloadingCompleted;

  template <class V>
  void Fields(V& v) {
    v("_saveKey", _saveKey);
    v("_aimingOffsetY", _aimingOffsetY);
    v("_hapticOnShot", _hapticOnShot);
    v("_weaponLevels", _weaponLevels);
  }

 protected:
  // The attack of a Custom configuration; this weapon has none and throws.
  virtual std::unique_ptr<Attacks::Base::Attack> CreateCustomAttack();

 private:
  void SetupAbilities(const Data::WeaponConfig& config);
  void ReplaceView();
  void BuildAttack(engine::LayerMask layerMask, engine::Transform* attackPoint);
  engine::Task<void> ShotRoutine(engine::Ref<Units::Base::Unit> target, engine::CancellationToken token);
  engine::Task<void> ReloadRoutine(engine::CancellationToken token);
  void CrossFadeOwner(std::string_view state) const;

  engine::Ref<Progression::SaveKey> _saveKey;
  float _aimingOffsetY = 0;
  Core::Services::Haptic::Haptic _hapticOnShot = Core::Services::Haptic::Haptic::None;
  std::vector<engine::Ref<Data::WeaponConfig>> _weaponLevels;

  // The game scope's service, alive as long as the weapons it injects.
  Core::Services::Haptic::HapticService* _hapticService = nullptr;
  engine::Ref<Data::WeaponConfig> _config;
  int _currentLevel = 0;
  engine::Ref<WeaponView> _view;
  engine::Ref<Units::Base::Unit> _owner;
  engine::LayerMask _layerMask;
  std::unique_ptr<Attacks::Base::Attack> _attack;
  bool _inAttack = false;
  bool _inReloading = false;
  bool _isAttackAllowed = true;

  // Made in the constructor, out of line, so that this header needs their names only.
  std::unique_ptr<Abilities::Ammo> _ammo;
  // Shared with the attacks, whose projectiles may land after the weapon is gone.
  std::shared_ptr<Abilities::Damage> _damage;
  std::unique_ptr<Abilities::DetectionRadius> _detectionRadius;
  std::unique_ptr<Abilities::Cooldown::Cooldown> _attackCooldown;
  std::unique_ptr<Abilities::Cooldown::Cooldown> _reloadingCooldown;
};

}  // namespace Scripts::Weapons
