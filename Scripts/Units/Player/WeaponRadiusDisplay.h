#pragma once
// The ring on the ground that shows the reach of the hero's weapon during tower defence and sieges.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"

namespace Scripts::Levels {
class Game;
}
namespace Scripts::Weapons {
class Weapon;
}

namespace Scripts::Units::Player {

class PlayerUnit;

class WeaponRadiusDisplay : public engine::Behaviour, public engine::Injectable<WeaponRadiusDisplay> {
 public:
  void Construct(engine::IObjectResolver& container);

  bool IsShown() const { return _isEnabled; }
  Weapons::Weapon* CurrentWeapon() const;

  void Start() override;
  void LateUpdate() override;

  template <class V>
  void Fields(V& v) {
    v("_applyScaleMultiplier", _applyScaleMultiplier);
    v("_displayScaleMultiplier", _displayScaleMultiplier);
    v("_lerpDisplayPosition", _lerpDisplayPosition);
    v("_lerpSpeed", _lerpSpeed);
    v("_radiusTransform", _radiusTransform);
    v("_playerUnit", _playerUnit);
  }

 private:
  void HandleWeaponChanged(Weapons::Weapon* weapon);
  void HandleWeaponDisposed();
  void StopListening();
  void Show();
  void Hide();
  void SetRadius();

  bool _applyScaleMultiplier = false;
  float _displayScaleMultiplier = 1;
  bool _lerpDisplayPosition = false;
  float _lerpSpeed = 5;
  engine::Ref<engine::Transform> _radiusTransform;
  engine::Ref<PlayerUnit> _playerUnit;

  // Kept from injection to Start only, where the game is resolved.
  engine::IObjectResolver* _container = nullptr;
  // A scope service; it outlives the hero.
  Levels::Game* _game = nullptr;
  engine::Ref<Weapons::Weapon> _currentWeapon;
  bool _isEnabled = false;
  engine::ScopedConnection _weaponChanged;
  engine::ScopedConnection _weaponDisposed;
  engine::ScopedConnection _radiusChanged;
  engine::ScopedConnection _configChanged;
};

}  // namespace Scripts::Units::Player
