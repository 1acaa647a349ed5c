#pragma once
// ModelLootable: one pooled pickup of a loot kind. It is in the lootable set
// (Locator::Filter<ModelLootable>) only from the end of its spawn hop to the start of its removal,
// so a collector can take it only while it lies on the ground.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Looting {

class LootableDefinition;
class LooterComponent;

class ModelLootable : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  LootableDefinition* Definition() const;
  void SetDefinition(LootableDefinition* definition);

  engine::Transform* CachedTransform() const { return _transform.Get(); }

  // Its definition's Remove of itself.
  void Remove(engine::Transform* target, bool vibrate);
  // Taken by the looter when it lies within its loot distance horizontally (strictly closer).
  void Tick(LooterComponent& looter);

  void Awake() override;

 private:
  engine::Ref<LootableDefinition> _definition;
  engine::Ref<engine::Transform> _transform;
};

}  // namespace ZorrelCommons::Runtime::Looting
