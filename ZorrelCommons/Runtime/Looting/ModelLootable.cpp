#include "ZorrelCommons/Runtime/Looting/ModelLootable.h"

#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"

namespace ZorrelCommons::Runtime::Looting {

LootableDefinition* ModelLootable::Definition() const { return _definition.Get(); }

void ModelLootable::SetDefinition(LootableDefinition* definition) { _definition = definition; }

void ModelLootable::Awake() { _transform = engine::Ref<engine::Transform>(transform()); }

void ModelLootable::Remove(engine::Transform* target, bool vibrate) {
  if (LootableDefinition* definition = Definition()) definition->Remove(this, target, vibrate);
}

}  // namespace ZorrelCommons::Runtime::Looting
