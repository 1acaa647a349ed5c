#pragma once
// GameSettings: the game's main settings asset (one for the whole game, read-only at run time).
// Each field reads through a property of the same name without the underscore.
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Core/HapticSettings.h"
#include "Scripts/Core/MessageData.h"
#include "Scripts/Core/ZoomPreset.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Core {

class GameSettings : public engine::Asset {
 public:
  // The tower-defence levels in play order; "Current_Level" indexes it.
  const std::vector<engine::Ref<Levels::LevelConfig>>& AllLevels() const { return _allLevels; }
  // Every weapon template; the selected one is looked up here by save key.
  const std::vector<engine::Ref<Weapons::Weapon>>& AllPlayerWeapons() const { return _allPlayerWeapons; }
  // Count down before the first wave of a level, and before each later wave.
  bool UseFirstWaveCooldown() const { return _useFirstWaveCooldown; }
  bool UseCooldownBetweenWaves() const { return _useCooldownBetweenWaves; }
  // The camera zoom eases toward its target; off, only an immediate zoom moves it.
  bool LerpZoom() const { return _lerpZoom; }
  float ZoomSpeed() const { return _zoomSpeed; }
  const ::Scripts::Core::ZoomPreset& DefaultZoom() const { return _defaultZoom; }
  const ::Scripts::Core::ZoomPreset& TowerDefenceZoom() const { return _towerDefenceZoom; }
  const ::Scripts::Core::ZoomPreset& WeaponShopZoom() const { return _weaponShopZoom; }
  const ::Scripts::Core::ZoomPreset& PlayerUpgradesZoom() const { return _playerUpgradesZoom; }
  const ::Scripts::Core::HapticSettings& HapticSettings() const { return _hapticSettings; }
  const ::Scripts::Core::MessageData& WaveCompletedMessage() const { return _waveCompletedMessage; }
  const ::Scripts::Core::MessageData& LevelCompletedMessage() const { return _levelCompletedMessage; }
  const ::Scripts::Core::MessageData& LevelLoseMessage() const { return _levelLoseMessage; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_allLevels", _allLevels);
    v("_allPlayerWeapons", _allPlayerWeapons);
    v("_useFirstWaveCooldown", _useFirstWaveCooldown);
    v("_useCooldownBetweenWaves", _useCooldownBetweenWaves);
    v("_lerpZoom", _lerpZoom);
    v("_zoomSpeed", _zoomSpeed);
    v("_defaultZoom", _defaultZoom);
    v("_towerDefenceZoom", _towerDefenceZoom);
    v("_weaponShopZoom", _weaponShopZoom);
    v("_playerUpgradesZoom", _playerUpgradesZoom);
    v("_hapticSettings", _hapticSettings);
    v("_waveCompletedMessage", _waveCompletedMessage);
    v("_levelCompletedMessage", _levelCompletedMessage);
    v("_levelLoseMessage", _levelLoseMessage);
  }

 private:
  std::vector<engine::Ref<Levels::LevelConfig>> _allLevels;
  std::vector<engine::Ref<Weapons::Weapon>> _allPlayerWeapons;
  bool _useFirstWaveCooldown = false;
  bool _useCooldownBetweenWaves = false;
  bool _lerpZoom = true;
  float _zoomSpeed = 1;
  ::Scripts::Core::ZoomPreset _defaultZoom;
  ::Scripts::Core::ZoomPreset _towerDefenceZoom;
  ::Scripts::Core::ZoomPreset _weaponShopZoom;
  ::Scripts::Core::ZoomPreset _playerUpgradesZoom;
  ::Scripts::Core::HapticSettings _hapticSettings;
  ::Scripts::Core::MessageData _waveCompletedMessage;
  ::Scripts::Core::MessageData _levelCompletedMessage;
  ::Scripts::Core::MessageData _levelLoseMessage;
};

}  // namespace Scripts::Core
