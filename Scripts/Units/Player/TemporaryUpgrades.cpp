/*
 * Tracks the hero's temporary-upgrade level within a game level and sets his experience goal to
 * match. Setup starts the track at its first entry, UpLevel moves it on and plays the effect, and
 * Cancel strips the bonuses from hero and weapon. Cancel itself leaves the level index and the
 * experience as they are.
 */
#include "Scripts/Units/Player/TemporaryUpgrades.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Core/Extensions/ParticleSystemExtensions.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Units::Player {

TemporaryUpgrades::TemporaryUpgrades(PlayerUnit& player, Core::Components::ParticleSystemExtended effect)
    : _player(&player), _particleSystemExtended(std::move(effect)) {}

float TemporaryUpgrades::Threshold() const {
  const Levels::LevelConfig* level = _levelConfig.Get();
  // A goal of 1 stands in when there is no track, so the experience still gets a maximum above
  // zero.
  if (level == nullptr || level->PlayerUpgradeLevels().empty()) return 1;
  const auto& levels = level->PlayerUpgradeLevels();
  return levels[static_cast<size_t>(std::clamp(_currentLevelId, 0, static_cast<int>(levels.size()) - 1))].Experience();
}

void TemporaryUpgrades::Setup(Levels::LevelConfig* levelConfig) {
  _levelConfig = levelConfig;
  _currentLevelId = 0;
  if (levelConfig == nullptr || levelConfig->PlayerUpgradeLevels().empty())
    engine::Debug::LogError("TemporaryUpgrades.Setup: the level has no temporary-upgrade levels", levelConfig);
  // Threshold reads the config and the index, so both must be set before this call.
  if (PlayerUnit* player = _player.Get()) player->Experience().Setup(0, Threshold());
}

void TemporaryUpgrades::UpLevel() {
  const Levels::LevelConfig* level = _levelConfig.Get();
  const int count = level ? static_cast<int>(level->PlayerUpgradeLevels().size()) : 0;
  // With three entries the index runs 0, 1, 2 and then stays at 2, so the last goal repeats. With
  // none it stays at 0.
  _currentLevelId = std::clamp(_currentLevelId + 1, 0, std::max(count - 1, 0));
  PlayerUnit* player = _player.Get();
  if (player == nullptr) return;
  player->Experience().Setup(0, Threshold());
  engine::Transform* hero = player->transform();
  // Parented to the hero so that the effect moves along with him while it plays.
  if (engine::ParticleSystem* effect = Core::Extensions::ParticleSystemExtensions::Play(
          _particleSystemExtended, hero->position(), engine::Quaternion::identity))
    effect->transform()->SetParent(hero, true);
}

void TemporaryUpgrades::Cancel() {
  PlayerUnit* player = _player.Get();
  if (player == nullptr) return;
  player->ResetAbilities();
  Weapons::Weapon* weapon = player->WeaponAttack().CurrentWeapon();
  // A weapon can still be referenced while it is being destroyed, and such a one is left
  // untouched.
  if (weapon == nullptr || weapon->IsDestroying()) return;
  weapon->ResetAbilities();
  // Configured again after the reset, so that its values are set from the config with the
  // abilities already cleared.
  if (Weapons::Data::WeaponConfig* config = weapon->Config()) weapon->Configure(*config);
}

Levels::LevelConfig* TemporaryUpgrades::LevelConfig() const { return _levelConfig.Get(); }

}  // namespace Scripts::Units::Player
