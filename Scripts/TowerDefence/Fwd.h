#pragma once
// Names of the Scripts/TowerDefence types, for headers that need no more than a name.

namespace Scripts::TowerDefence::Towers {
class Tower;
class TowerAttack;
enum class TowerAttackRadiusType : int;
enum class TowerAttackType : int;
class TowerConfig;
class TowerProjectile;
class TowerView;
}  // namespace Scripts::TowerDefence::Towers

namespace Scripts::TowerDefence::Triggers {
class PlayerIdleTrigger;
class PurchaseTrigger;
class SetTowerDefenceTriggerActive;
class SkipTimerTrigger;
class TowerDefenceTrigger;
}  // namespace Scripts::TowerDefence::Triggers

namespace Scripts::TowerDefence::Triggers::Base {
template <class T> class Trigger;
}  // namespace Scripts::TowerDefence::Triggers::Base

namespace Scripts::TowerDefence::Triggers::Data {
class PurchaseData;
class ResourceData;
class ResourceTemplates;
}  // namespace Scripts::TowerDefence::Triggers::Data


namespace Scripts::TowerDefence::Waves {
class EnemiesPreset;
class EnemyConfigAmount;
class EnemyWave;
class SiegeEnemiesPreset;
class SiegeEnemyWave;
class TowerDefenceEnemiesPreset;
class TowerDefenceEnemyWave;
}  // namespace Scripts::TowerDefence::Waves
