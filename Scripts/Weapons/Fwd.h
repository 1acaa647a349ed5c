#pragma once
// Names of the Scripts/Weapons types, for headers that need no more than a name.

namespace Scripts::Weapons {
class UnitWeaponAttack;
class Weapon;
class WeaponPoint;
class WeaponView;
}  // namespace Scripts::Weapons

namespace Scripts::Weapons::Data {
class FakeUpgradePlayerValues;
class FakeUpgradeWeaponValues;
class WeaponConfig;
class WeaponCooldownSettings;
}  // namespace Scripts::Weapons::Data

namespace Scripts::Weapons::Enums {
enum class CooldownType;
}  // namespace Scripts::Weapons::Enums

namespace Scripts::Weapons::Interfaces {
class IWeaponHolder;
}  // namespace Scripts::Weapons::Interfaces
