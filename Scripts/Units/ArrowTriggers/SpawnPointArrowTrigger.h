#pragma once
// The arrow toward an enemy spawn point, made there on the first spawn.
#include "Engine/Core/Ref.h"
#include "Scripts/Units/ArrowTriggers/ArrowTrigger.h"
#include "Scripts/Units/Spawner/UnitSpawnPoint.h"

namespace Scripts::Units::ArrowTriggers {

class SpawnPointArrowTrigger : public ArrowTrigger {
 public:
  Markers::DirectionArrow* GetArrow() const override;

  template <class V>
  void Fields(V& v) {
    v("_unitSpawnPoint", _unitSpawnPoint);
  }

 private:
  engine::Ref<Spawner::UnitSpawnPoint> _unitSpawnPoint;
};

}  // namespace Scripts::Units::ArrowTriggers
