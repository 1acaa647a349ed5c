#include "Scripts/Upgrades/UpgradesTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Upgrades/PlayerUpgrades.h"
#include "Scripts/Upgrades/PlayerUpgradesPreset.h"

namespace Scripts::Upgrades {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Asset<PlayerUpgradesPreset>("PlayerUpgradesPreset");
  registry.Asset<PlayerDamageUpgrade>("PlayerDamageUpgrade");
  registry.Asset<PlayerAttackCooldownUpgrade>("PlayerAttackCooldownUpgrade");
  registry.Asset<PlayerReloadingTimeUpgrade>("PlayerReloadingTimeUpgrade");
  registry.Asset<PlayerAttackRadiusUpgrade>("PlayerAttackRadiusUpgrade");
  registry.Asset<PlayerSpeedUpgrade>("PlayerSpeedUpgrade");
  registry.Asset<PlayerAmmoUpgrade>("PlayerAmmoUpgrade");
}

}  // namespace Scripts::Upgrades
