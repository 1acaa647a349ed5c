#pragma once
// Names of the Scripts/Abilities types, for headers that need no more than a name.

namespace Scripts::Abilities {
class Ability;
class AbilitySettings;
class Ammo;
class AmmoSettings;
class Damage;
class DamageSettings;
class DetectionRadius;
class DetectionRadiusSettings;
class Experience;
class Health;
class HealthSettings;
template <class Settings> class ModifiedAbility;
class Resource;
class ResourceSettings;
class Speed;
class SpeedSettings;
}  // namespace Scripts::Abilities

namespace Scripts::Abilities::Cooldown {
class Cooldown;
class CooldownSettings;
}  // namespace Scripts::Abilities::Cooldown

namespace Scripts::Abilities::Modifiers {
class DivideModifier;
class MinusModifier;
struct ModifiedValuesExt;
class Modifier;
struct ModifierExtensions;
class MultiplierModifier;
class PlusModifier;
}  // namespace Scripts::Abilities::Modifiers
