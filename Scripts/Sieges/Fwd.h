#pragma once
// Names of the Scripts/Sieges types, for headers that need no more than a name.

namespace Scripts::Sieges {
class DemonstrateFirstStealing;
class EnemySiege;
class EnemySiegePreset;
class EnemySieges;
class InvokeEnemySiege;
}  // namespace Scripts::Sieges
