/*
 * Supplies the spawn point's current arrow on each call, or null without a spawn point, which
 * UpdateArrow skips.
 */
#include "Scripts/Units/ArrowTriggers/SpawnPointArrowTrigger.h"

namespace Scripts::Units::ArrowTriggers {

Markers::DirectionArrow* SpawnPointArrowTrigger::GetArrow() const {
  const Spawner::UnitSpawnPoint* spawnPoint = _unitSpawnPoint.Get();
  return spawnPoint ? spawnPoint->DirectionArrow() : nullptr;
}

}  // namespace Scripts::Units::ArrowTriggers
