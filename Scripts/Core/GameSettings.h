#pragma once
// GameSettings: the game's main settings asset (one for the whole game, read-only at run time).
// Each field reads through a property of the same name without the underscore.
#include "Engine/Content/Asset.h"
#include "Scripts/Core/HapticSettings.h"
#include "Scripts/Core/ZoomPreset.h"

namespace Scripts::Core {

class GameSettings : public engine::Asset {
 public:
  // The camera zoom eases toward its target; off, only an immediate zoom moves it.
  bool LerpZoom() const { return _lerpZoom; }
  float ZoomSpeed() const { return _zoomSpeed; }
  const ::Scripts::Core::ZoomPreset& DefaultZoom() const { return _defaultZoom; }
  const ::Scripts::Core::ZoomPreset& TowerDefenceZoom() const { return _towerDefenceZoom; }
  const ::Scripts::Core::ZoomPreset& WeaponShopZoom() const { return _weaponShopZoom; }
  const ::Scripts::Core::ZoomPreset& PlayerUpgradesZoom() const { return _playerUpgradesZoom; }
  const ::Scripts::Core::HapticSettings& HapticSettings() const { return _hapticSettings; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_lerpZoom", _lerpZoom);
    v("_zoomSpeed", _zoomSpeed);
    v("_defaultZoom", _defaultZoom);
    v("_towerDefenceZoom", _towerDefenceZoom);
    v("_weaponShopZoom", _weaponShopZoom);
    v("_playerUpgradesZoom", _playerUpgradesZoom);
    v("_hapticSettings", _hapticSettings);
  }

 private:
  bool _lerpZoom = true;
  float _zoomSpeed = 1;
  ::Scripts::Core::ZoomPreset _defaultZoom;
  ::Scripts::Core::ZoomPreset _towerDefenceZoom;
  ::Scripts::Core::ZoomPreset _weaponShopZoom;
  ::Scripts::Core::ZoomPreset _playerUpgradesZoom;
  ::Scripts::Core::HapticSettings _hapticSettings;
};

}  // namespace Scripts::Core
