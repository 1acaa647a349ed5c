/*
 * Lets a pickup offer itself to a looter: Tick checks the distance, reports one unit through the
 * looter and then leaves the flight and the return to the pool to the definition.
 */
#include "ZorrelCommons/Runtime/Looting/ModelLootable.h"

#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"
#include "ZorrelCommons/Runtime/Looting/LooterComponent.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Looting {

LootableDefinition* ModelLootable::Definition() const { return _definition.Get(); }

void ModelLootable::SetDefinition(LootableDefinition* definition) { _definition = definition; }

void ModelLootable::Awake() { _transform = engine::Ref<engine::Transform>(transform()); }

void ModelLootable::Remove(engine::Transform* target, bool vibrate) {
  if (LootableDefinition* definition = Definition()) definition->Remove(this, target, vibrate);
}

void ModelLootable::Tick(LooterComponent& looter) {
  engine::Transform* own = CachedTransform();
  engine::Transform* collector = looter.CachedTransform();
  if (!own || !collector) return;
  if (!ZorrelCore::Utils::Helper::WithinRadius(own->position(), collector->position(), looter.lootDistance)) return;
  // The report comes first: when Loot returns false, the pickup stays where it is and can be
  // offered again.
  if (looter.Loot(Definition(), 1)) Remove(collector, looter.vibrateOnLoot);
}

}  // namespace ZorrelCommons::Runtime::Looting
