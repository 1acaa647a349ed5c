#pragma once
// Names of the Scripts/Upgrades types, for headers that need no more than a name.

namespace Scripts::Upgrades {
class PlayerAmmoUpgrade;
class PlayerAttackCooldownUpgrade;
class PlayerAttackRadiusUpgrade;
class PlayerDamageUpgrade;
class PlayerReloadingTimeUpgrade;
class PlayerSpeedUpgrade;
class PlayerUpgrade;
class PlayerUpgradesPreset;
}  // namespace Scripts::Upgrades
