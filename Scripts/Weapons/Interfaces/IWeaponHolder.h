#pragma once
// Whoever holds a weapon (the hero); the target search reads the weapon's radius through it.
namespace Scripts::Weapons {
class Weapon;
}

namespace Scripts::Weapons::Interfaces {

class IWeaponHolder {
 public:
  virtual ~IWeaponHolder() = default;
  // The last weapon equipped; it may be destroyed already (test it before use).
  virtual Weapon* CurrentWeapon() const = 0;
};

}  // namespace Scripts::Weapons::Interfaces
