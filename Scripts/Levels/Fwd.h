#pragma once
// Names of the Scripts/Levels types, for headers that need no more than a name.

namespace Scripts::Levels {
class Game;
class LevelConfig;
class PlayerTemporaryUpgradeLevel;
}  // namespace Scripts::Levels

namespace Scripts::Levels::States {
class IdleState;
class SiegeState;
class TowerDefenceState;
}  // namespace Scripts::Levels::States
