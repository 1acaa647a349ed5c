#pragma once
// A place of the scene where enemies appear, named by its key. Its direction arrow arrives with the
// spawner's markers.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Units/Spawner/SpawnPointKey.h"

namespace Scripts::Units::Spawner {

class UnitSpawnPoint : public engine::Behaviour {
 public:
  SpawnPointKey* Key() const { return _spawnPointKey.Get(); }

  template <class V>
  void Fields(V& v) {
    v("_spawnPointKey", _spawnPointKey);
  }

 private:
  engine::Ref<SpawnPointKey> _spawnPointKey;
};

}  // namespace Scripts::Units::Spawner
