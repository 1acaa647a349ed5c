/*
 * Introduces unit types by name in their own namespaces, so that a header can hold them as
 * pointers, references or Ref without pulling in their definitions. Code that calls a member,
 * takes a size or deletes an object still has to include the defining header. A name declared in a
 * different namespace than its definition would be a separate, never completed type.
 */
#pragma once
// Names of the Scripts/Units types, for headers that need no more than a name.

namespace Scripts::Units {
class EnemyDirectionArrowVisible;
class EnemyUnit;
class EnemyUnitRegistry;
// EnemyUnit owns its agent and look-at through std::unique_ptr, which needs only the names in its
// header; its destructor is merely declared there because deleting them needs the complete types.
class UnitAgent;
class UnitLookAt;
class UpdateEnemyMarkersOnEnemyCountChanged;
}  // namespace Scripts::Units

namespace Scripts::Units::ArrowTriggers {
class ArrowTrigger;
class SpawnPointArrowTrigger;
}  // namespace Scripts::Units::ArrowTriggers


namespace Scripts::Units::Base {
class Unit;
class UnitView;
class UnitViewManager;
}  // namespace Scripts::Units::Base

namespace Scripts::Units::Base::Configs {
class EnemyConfig;
class PlayerConfig;
class UnitConfig;
}  // namespace Scripts::Units::Base::Configs

namespace Scripts::Units::Deaths {
class UnitDeath;
}  // namespace Scripts::Units::Deaths

namespace Scripts::Units::Enemies {
class DamagePlayerTrigger;
class EnemyAnimator;
class EnemyArrivalPoints;
class EnemyDeath;
// EnemyUnit stores these settings by value, so it includes their header instead of relying on this
// name.
class EnemyDeathSettings;
class StolenResources;
class UnitArrivalPoint;
}  // namespace Scripts::Units::Enemies

namespace Scripts::Units::Enemies::Impacts {
class EnemyImpactsManager;
class IImpact;
struct ImpactRequest;
// Without a stated underlying type a scoped enum uses int, so it can be stored or passed by value
// from here on, but its enumerators stay unknown.
enum class ImpactType;
struct SlowDown;
}  // namespace Scripts::Units::Enemies::Impacts

namespace Scripts::Units::Enemies::States {
class FindResourcesState;
class RunAwayState;
class StealResourcesState;
}  // namespace Scripts::Units::Enemies::States

namespace Scripts::Units::Player {
class PlayerAnimator;
class PlayerMarker;
class PlayerMovement;
class PlayerMovementSettings;
class PlayerPickupMagnet;
class PlayerReloadingBar;
class PlayerResources;
class PlayerSpawnPoint;
class PlayerStackMaxDisplay;
class PlayerToolExecution;
class PlayerUnit;
class PlayerViewController;
class ReloadingAnimationSpeed;
class TemporaryUpgrades;
class UiStackMaxDisplay;
class UiStackMaxDisplayRoot;
class WeaponRadiusDisplay;
}  // namespace Scripts::Units::Player


namespace Scripts::Units::Player::States {
class AttackEnemyState;
class DefaultState;
}  // namespace Scripts::Units::Player::States

namespace Scripts::Units::Spawner {
struct EnemiesSpawnData;
class EnemyFactory;
class EnemyRunAwayPoints;
class EnemySpawnPoints;
class EnemySpawner;
class SpawnPointKey;
class UnitSpawnPoint;
}  // namespace Scripts::Units::Spawner

namespace Scripts::Units::Tools {
class Tool;
class ToolConfig;
class ToolView;
class UnitTools;
}  // namespace Scripts::Units::Tools

namespace Scripts::Units::UnitFinders {
class EnemyFinder;
template <class T> class IUnitFinder;
class TowerEnemyFinder;
}  // namespace Scripts::Units::UnitFinders
