/*
 * Settles in Awake whether the pile removes itself, stays empty or is filled, and lets Update act
 * only in the filled case. _armed links the two: it is set once the heap has its coins and cleared
 * when the pile is recorded as taken.
 */
#include "ZorrelCommons/Runtime/Looting/ModelLootPile.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootableBatch.h"

namespace ZorrelCommons::Runtime::Looting {

void ModelLootPile::Awake() {
  Progression::ProgressionNode* n = node.Get();
  // Checked before CanUpgrade, because a taken pile may have no step left and would otherwise stay
  // in the scene with a warning.
  if (n && n->NodeLevel().Value() > 0) {
    engine::Object::Destroy(gameObject());
    return;
  }
  if (!n || !n->CanUpgrade()) {
    engine::Debug::LogWarning(std::string("ModelLootPile: ") +
                                  (n ? "its node is locked or has no step to record the pile as taken"
                                     : "it has no node to record the pile as taken") +
                                  "; it shows no loot",
                              this);
    return;
  }
  ModelLootableBatch* heap = batch.Get();
  if (!heap) {
    engine::Debug::LogWarning("ModelLootPile: it has no batch to fill", this);
    return;
  }
  heap->Append(transform(), count);
  _armed = true;
}

void ModelLootPile::Update() {
  if (!_armed) return;
  ModelLootableBatch* heap = batch.Get();
  // Amount drops to 0 only once the coins were reported, not when the last one leaves the heap.
  if (heap && heap->Amount().Value() > 0) return;
  _armed = false;
  if (Progression::ProgressionNode* n = node.Get()) n->Upgrade();
  engine::Object::Destroy(gameObject());
}

}  // namespace ZorrelCommons::Runtime::Looting
