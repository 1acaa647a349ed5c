#pragma once
// A place of the scene where enemies appear, named by its key. The direction arrow toward it is made
// on the first spawn there and lives until its lifetime runs out; its arrow trigger hides it while
// the hero stands near.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Units/ArrowTriggers/ArrowTrigger.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"

namespace Scripts::Units::Spawner {

class UnitSpawnPoint : public engine::Behaviour {
 public:
  SpawnPointKey* Key() const { return _spawnPointKey.Get(); }

  // Initialises its arrow trigger, when it has one.
  void Init(engine::IObjectResolver& resolver) {
    if (ArrowTriggers::ArrowTrigger* trigger = _arrowTrigger.Get()) trigger->Init(resolver);
  }

  // What the arrow aims at: _arrowPoint, or the spawn point itself when unset.
  engine::Transform* GetArrowPoint() const {
    engine::Transform* point = _arrowPoint.Get();
    return point ? point : transform();
  }

  ArrowTriggers::ArrowTrigger* ArrowTrigger() const { return _arrowTrigger.Get(); }
  Markers::DirectionArrow* DirectionArrow() const { return _directionArrow.Get(); }
  void SetDirectionArrow(Markers::DirectionArrow* arrow) { _directionArrow = arrow; }

  template <class V>
  void Fields(V& v) {
    v("_spawnPointKey", _spawnPointKey);
    v("_arrowPoint", _arrowPoint);
    v("_arrowTrigger", _arrowTrigger);
  }

 private:
  engine::Ref<SpawnPointKey> _spawnPointKey;
  engine::Ref<engine::Transform> _arrowPoint;
  engine::Ref<ArrowTriggers::ArrowTrigger> _arrowTrigger;
  engine::Ref<Markers::DirectionArrow> _directionArrow;
};

}  // namespace Scripts::Units::Spawner
