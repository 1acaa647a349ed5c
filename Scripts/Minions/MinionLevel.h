#pragma once
// A worker's per-level parameters, and the values the shop shows for each level.
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Idler/IdlerInventoryConfig.h"

namespace Scripts::Minions {

class MinionLevel {
 public:
  float Speed() const { return _speed; }
  Idler::IdlerInventoryConfig* InventoryConfig() const { return _inventoryConfig.Get(); }

  template <class V>
  void Fields(V& v) {
    v("_speed", _speed);
    v("_inventoryConfig", _inventoryConfig);
  }

 private:
  float _speed = 3.5f;
  engine::Ref<Idler::IdlerInventoryConfig> _inventoryConfig;
};

// Shown by the shop only; behaviour never reads these.
class FakeMinionLevel {
 public:
  float FakeSpeed() const { return _fakeSpeed; }
  int FakeCapacity() const { return _fakeCapacity; }

  template <class V>
  void Fields(V& v) {
    v("_fakeSpeed", _fakeSpeed);
    v("_fakeCapacity", _fakeCapacity);
  }

 private:
  float _fakeSpeed = 0;
  int _fakeCapacity = 0;
};

}  // namespace Scripts::Minions
