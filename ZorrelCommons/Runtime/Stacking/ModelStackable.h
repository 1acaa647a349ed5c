#pragma once
// ModelStackable: one pooled item. While it belongs to a pile the pile owns its pose; while it lies
// in a batch or a merger cell, their flight placed it and nobody moves it.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStackable : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  // The item's share of a pile's height.
  float height = 0.5f;

  template <class V>
  void Fields(V& v) {
    v("height", height);
  }

  ModelStackable();

  StackableDefinition* Definition() const { return _definition.Get(); }
  // The kind's weight; 0 without a kind.
  float Weight() const;
  ZorrelCore::MVVM::ObservableData<bool>& Visible() { return _visible; }
  engine::Transform* CachedTransform();

  // Kind, unit scale, no world rotation, shown.
  void Build(StackableDefinition* definition);
  // The point's world position and rotation.
  void Init(engine::Transform* spawnPoint);
  // Hops from `from` to `to` in 0.5 s (arc height 2), growing to full size.
  void Init(const engine::Vector3& from, const engine::Vector3& to);
  // Thrown away: flies to `to` (0.3 s) ending at half size, pulses lightly when asked, then pools.
  void TweenRemove(const engine::Vector3& to, bool vibrate);
  // Back to the pool at once.
  void Remove();

 private:
  engine::Ref<StackableDefinition> _definition;
  engine::Ref<engine::Transform> _transform;
  ZorrelCore::MVVM::ObservableData<bool> _visible{false};
};

}  // namespace ZorrelCommons::Runtime::Stacking
