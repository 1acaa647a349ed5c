#pragma once
// Speeds up the hero's reload animation when his weapon reloads faster than at its first level: the
// clip is made for the first level's reload time.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace Scripts::Weapons {
class Weapon;
}

namespace Scripts::Units::Player {

class PlayerUnit;

class ReloadingAnimationSpeed : public engine::Behaviour {
 public:
  // Animator "ReloadingSpeed" back to 1.
  void SetDefaultSpeed();
  Weapons::Weapon* CurrentWeapon() const;

  void Start() override;

  template <class V>
  void Fields(V& v) {
    v("_maxSpeedMultiplier", _maxSpeedMultiplier);
    v("_playerUnit", _playerUnit);
  }

 private:
  void HandleWeaponChanged(Weapons::Weapon* weapon);
  void HandleWeaponDisposed();
  void StopListening();
  void UpdateSpeed();
  void SetSpeed(float speed);

  float _maxSpeedMultiplier = 2;
  engine::Ref<PlayerUnit> _playerUnit;
  engine::Ref<Weapons::Weapon> _currentWeapon;
  engine::ScopedConnection _weaponChanged;
  engine::ScopedConnection _weaponDisposed;
  engine::ScopedConnection _reloadingChanged;
  engine::ScopedConnection _configChanged;
};

}  // namespace Scripts::Units::Player
