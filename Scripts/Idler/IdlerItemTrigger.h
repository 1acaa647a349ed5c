#pragma once
// A pile of items: while the hero stands in it, it hands him one item at a time into his stack, and
// shrinks away after the last one.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Idler/IdlerItem.h"

namespace Scripts::Idler {

class IdlerInventory;

class IdlerItemTrigger : public engine::Behaviour {
 public:
  int Count() const { return _count; }
  bool IsBlocked() const { return _blockedTimer > 0; }

  void Awake() override;
  void Update() override;
  void OnTriggerStay(engine::Collider* other) override;

  template <class V>
  void Fields(V& v) {
    v("_idlerItem", _idlerItem);
    v("_spawnItemOffset", _spawnItemOffset);
    v("_count", _count);
    v("_getItemBetweenDuration", _getItemBetweenDuration);
  }

 private:
  void AddItemToUnit(IdlerInventory& inventory);

  engine::Ref<IdlerItem> _idlerItem;
  engine::Vector3 _spawnItemOffset{0, 1, 0};
  int _count = 1;
  float _getItemBetweenDuration = 0.5f;

  engine::Vector3 _regularScale{1, 1, 1};
  float _blockedTimer = 0;
};

}  // namespace Scripts::Idler
