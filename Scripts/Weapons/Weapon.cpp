/*
 * Runs a weapon from its level config to the single shot. Construct picks the config and fills the
 * abilities, Setup adds owner, view and attack, and from then on TryPerformAttack starts shots. A
 * shot spends ammunition, waits out the cool-down and, when the magazine runs low, starts a reload
 * beside it; the flags _inAttack and _inReloading keep further shots out meanwhile. UpLevel moves
 * to the next config and rebuilds everything through Configure.
 */
#include "Scripts/Weapons/Weapon.h"

#include <stdexcept>

#include "Engine/Content/Instantiate.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Animator.h"
#include "Scripts/Abilities/Ammo.h"
#include "Scripts/Abilities/Cooldown/Cooldown.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Attacks/Base/Attack.h"
#include "Scripts/Attacks/Base/Melee/MeleeAttack.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttack.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttack.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Player/PlayerViewController.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/WeaponView.h"

namespace Scripts::Weapons {

// These values only hold until a config is applied; a weapon that never gets one keeps a magazine
// of 8 and no waiting times. Damage is shared because the attack is given the same object.
Weapon::Weapon()
    : _ammo(std::make_unique<Abilities::Ammo>(8.0f, 8.0f)),
      _damage(std::make_shared<Abilities::Damage>(Abilities::DamageSettings{})),
      _detectionRadius(std::make_unique<Abilities::DetectionRadius>(Abilities::DetectionRadiusSettings{})),
      _attackCooldown(std::make_unique<Abilities::Cooldown::Cooldown>(0.0f, 0.0f)),
      _reloadingCooldown(std::make_unique<Abilities::Cooldown::Cooldown>(0.0f, 0.0f)) {}

Weapon::~Weapon() = default;

using Attacks::Base::AttackType;
using Core::Extensions::DelayExtensions;
using Progression::GameProgression;

void Weapon::Construct(Core::Services::Haptic::HapticService& hapticService) {
  _hapticService = &hapticService;
  if (const Progression::SaveKey* key = _saveKey.Get()) {
    _config = GameProgression::GetLevelConfig(*key, _weaponLevels, _currentLevel);
  } else {
    engine::Debug::LogError("Weapon '" + name() + "' has no save key: level 1 is used", this);
    // Levels count from 1, so the first list entry is level 1, and 0 means that the list is empty.
    _currentLevel = _weaponLevels.empty() ? 0 : 1;
    _config = _weaponLevels.empty() ? engine::Ref<Data::WeaponConfig>() : _weaponLevels.front();
  }
  // Nothing listens yet, so setting the abilities up raises events to no one.
  if (const Data::WeaponConfig* config = _config.Get()) SetupAbilities(*config);
}

// Refills the existing ability objects instead of making new ones, so the attack's shared Damage
// stays the same object. Ammunition starts with current equal to maximum, that is, with a full
// magazine.
void Weapon::SetupAbilities(const Data::WeaponConfig& config) {
  const auto magazine = static_cast<float>(config.Ammo());
  _ammo->Setup(magazine, magazine);
  _damage->Setup(config.DamageSettings());
  _detectionRadius->Setup(config.DetectionRadiusSettings());
  const Data::WeaponCooldownSettings* cooldown = config.CooldownSettings();
  const float cooldownTime = cooldown ? cooldown->CooldownTime() : 0.0f;
  _attackCooldown->Setup(cooldownTime, cooldownTime);
  _reloadingCooldown->Setup(config.ReloadingDuration(), config.ReloadingDuration());
}

void Weapon::Setup(engine::LayerMask layerMask, Units::Base::Unit* owner, engine::Transform* attackPoint) {
  _owner = owner;
  // Has to come before the muzzle is looked up, since it replaces the view that the muzzle belongs
  // to. The owner is set earlier still, because BuildAttack passes it on as the sender.
  ReplaceView();
  engine::Transform* point = attackPoint;
  if (point == nullptr) {
    if (const WeaponView* view = _view.Get()) point = view->Muzzle();
  }
  BuildAttack(layerMask, point);
}

// Applies another level to a weapon in use, keeping the owner and the layer mask from Setup. The
// attack is built anew, as the old one was made with the previous level's settings and attack
// point. Listeners hear of the change once all of it is done.
void Weapon::Configure(Data::WeaponConfig& config) {
  _config = &config;
  ReplaceView();
  SetupAbilities(config);
  const WeaponView* view = _view.Get();
  BuildAttack(_layerMask, view ? view->Muzzle() : nullptr);
  ConfigChanged.Invoke(&config);
}

void Weapon::ReplaceView() {
  if (WeaponView* old = _view.Get()) engine::Object::Destroy(old->gameObject());
  // Cleared before the early return, so a config without a view template does not leave a
  // reference to the destroyed view.
  _view = nullptr;
  const Data::WeaponConfig* config = _config.Get();
  WeaponView* viewTemplate = config ? config->ViewTemplate() : nullptr;
  if (viewTemplate == nullptr) return;
  _view = engine::Instantiate(viewTemplate, transform());
  if (WeaponView* view = _view.Get()) view->Setup(*this);
}

void Weapon::BuildAttack(engine::LayerMask layerMask, engine::Transform* attackPoint) {
  _layerMask = layerMask;
  // Dropped first, so a missing config or an exception below leaves the weapon with no attack, and
  // TryPerformAttack then refuses to shoot.
  _attack.reset();
  const Data::WeaponConfig* config = _config.Get();
  if (config == nullptr) return;
  engine::Object* sender = _owner.Get();
  switch (config->AttackType()) {
    case AttackType::Melee:
      _attack = std::make_unique<Attacks::Base::Melee::MeleeAttack>(config->MeleeAttackSettings(), layerMask, attackPoint,
                                                                    _damage, sender);
      break;
    case AttackType::Raycast:
      _attack = std::make_unique<Attacks::Base::Raycast::RaycastAttack>(config->RaycastAttackSettings(), layerMask,
                                                                        attackPoint, _damage, sender);
      break;
    case AttackType::Projectile:
      _attack = std::make_unique<Attacks::Base::Projectile::ProjectileAttack>(config->ProjectileAttackSettings(),
                                                                              layerMask, attackPoint, _damage, sender);
      break;
    case AttackType::Custom:
      _attack = CreateCustomAttack();
      break;
    default:
      throw engine::ArgumentOutOfRangeException("AttackType");
  }
  if (_attack) _attack->Setup();
}

// Throws instead of returning null, so a Custom config on a weapon that has no attack of its own
// fails while the weapon is being set up, not at the first shot.
std::unique_ptr<Attacks::Base::Attack> Weapon::CreateCustomAttack() {
  throw std::logic_error("Weapon '" + name() + "' has no custom attack");
}

void Weapon::UpLevel() {
  const Progression::SaveKey* key = _saveKey.Get();
  if (key == nullptr) {
    engine::Debug::LogError("Weapon '" + name() + "' has no save key: its level cannot change", this);
    return;
  }
  engine::Ref<Data::WeaponConfig> next = GameProgression::GetNextLevelConfig(*key, _weaponLevels);
  // No next config, or the one already in use, means that there is nothing to climb to; leaving
  // here keeps the saved level from growing past the list.
  if (next.Get() == nullptr || next.Get() == _config.Get()) return;
  ++_currentLevel;
  // Saved before Configure, so whoever reacts to ConfigChanged already finds the new level stored.
  GameProgression::SetLevel(*key, _currentLevel);
  Configure(*next.Get());
}

// Covers the same five abilities that SetupAbilities fills; config, view and attack stay as they
// are.
void Weapon::ResetAbilities() {
  _ammo->Reset();
  _damage->Reset();
  _detectionRadius->Reset();
  _attackCooldown->Reset();
  _reloadingCooldown->Reset();
}

// Returns true if a shot was started, and false, with nothing spent, if the weapon is not ready.
bool Weapon::TryPerformAttack(Units::Base::Unit& target) {
  if (!_isAttackAllowed || _inAttack || _inReloading || !_attack) return false;
  // Only a hero as owner is held back by his view controller. For other units, or with no owner,
  // the cast gives null and the test is skipped.
  if (const auto* player = dynamic_cast<const Units::Player::PlayerUnit*>(_owner.Get());
      player && !player->ViewController().StateChanged())
    return false;
  ShotRoutine(engine::Ref<Units::Base::Unit>(&target), destroyCancellationToken()).Forget();
  return true;
}

float Weapon::GetCooldown() const {
  const Data::WeaponConfig* config = _config.Get();
  const Data::WeaponCooldownSettings* settings = config ? config->CooldownSettings() : nullptr;
  const Enums::CooldownType type = settings ? settings->CooldownType() : Enums::CooldownType::Constant;
  switch (type) {
    case Enums::CooldownType::Constant:
      // Read anew for each shot, so a modifier added in the middle of a wait counts from the next
      // shot on.
      return _attackCooldown->MaxValue();
    case Enums::CooldownType::Fork:
      return 0;
  }
  throw engine::ArgumentOutOfRangeException("CooldownType");
}

void Weapon::CrossFadeOwner(std::string_view state) const {
  const Units::Base::Unit* owner = _owner.Get();
  if (engine::Animator* animator = owner ? owner->Animator() : nullptr) animator->CrossFade(state, 0, 1);
}

engine::Task<void> Weapon::ShotRoutine(engine::Ref<Units::Base::Unit> target, engine::CancellationToken token) {
  Units::Base::Unit* unit = target.Get();
  // Leaves before the flag is set, so a target that has gone costs no ammunition and does not
  // block the weapon.
  if (unit == nullptr) co_return;
  _inAttack = true;
  _attack->PerformAttack(*unit);
  const float shotCost = static_cast<float>(_config.Get() ? _config.Get()->ShotCost() : 1);
  _ammo->SetCurrentValue(_ammo->CurrentValue() - shotCost);
  CrossFadeOwner("Attack");
  if (_hapticService) _hapticService->PerformHaptic(_hapticOnShot);
  // Asks whether the next shot can be paid for, not whether the magazine is empty. With 8 rounds
  // and a cost of 3, the count goes 8, 5, 2, and the reload starts after the second shot. It runs
  // beside the cool-down and both must end: with 0.5 s and 2 s, the next shot is possible after 2
  // s.
  if (_ammo->CurrentValue() < shotCost) ReloadRoutine(token).Forget();

  const bool cancelled = co_await DelayExtensions::DelayCancelled(GetCooldown(), token);
  // A cancelled wait ends the routine without touching the weapon again, as it may be gone by
  // then.
  if (cancelled) co_return;
  _inAttack = false;
}

engine::Task<void> Weapon::ReloadRoutine(engine::CancellationToken token) {
  _inReloading = true;
  CrossFadeOwner("Reloading");
  ReloadingStarted.Invoke();
  // The duration is read once, here, so an upgrade chosen during a reload shortens the next one,
  // not this one.
  const bool cancelled = co_await DelayExtensions::DelayCancelled(_reloadingCooldown->MaxValue(), token);
  if (cancelled) co_return;
  // Sets the full magazine whatever was left, so the 2 rounds of the example above are not added
  // on top. It happens before the flag is cleared and the event raised, so listeners see a loaded
  // weapon.
  _ammo->SetCurrentValue(_ammo->MaxValue());
  _inReloading = false;
  ReloadingCompleted.Invoke();
}

Progression::SaveKey* Weapon::SaveKey() const { return _saveKey.Get(); }
Data::WeaponConfig* Weapon::Config() const { return _config.Get(); }
WeaponView* Weapon::View() const { return _view.Get(); }
Units::Base::Unit* Weapon::Owner() const { return _owner.Get(); }

}  // namespace Scripts::Weapons
