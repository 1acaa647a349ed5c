/*
 * Feeds the label in two steps: Awake publishes the icon, which needs only the loot kind, and
 * Start subscribes to the balance. From then on OnBalance sets the text and the visibility, until
 * OnDestroy ends the subscription.
 */
#include "ZorrelCommons/Runtime/Looting/ModelBalanceLabel.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Looting {

using ZorrelCore::DependencyManagement::Locator;

void ModelBalanceLabel::Awake() {
  if (LootableDefinition* kind = definition.Get()) _icon.SetValue(kind->icon);
}

void ModelBalanceLabel::Start() {
  // ServiceInventory registers itself in its own Awake, which may run after this one, so the
  // lookup waits for Start.
  ServiceInventory* inventory = Locator::Resolve<ServiceInventory>();
  if (!inventory) {
    engine::Debug::LogError("ModelBalanceLabel: the scene has no ServiceInventory", this);
    return;
  }
  if (!definition) {
    engine::Debug::LogError("ModelBalanceLabel: no loot kind is set", this);
    return;
  }
  _inventory = inventory;
  inventory->GetBalance(definition.Get()).AddListener(this, &ModelBalanceLabel::OnBalance);
}

void ModelBalanceLabel::OnDestroy() {
  // Null when Start never subscribed, and then there is no listener to remove.
  ServiceInventory* inventory = _inventory.Get();
  LootableDefinition* kind = definition.Get();
  if (inventory && kind) inventory->GetBalance(kind).RemoveListener(this, &ModelBalanceLabel::OnBalance);
}

void ModelBalanceLabel::OnBalance(const int& value) {
  gameObject()->SetActive(value > 0);
  _label.SetValue(std::to_string(value));
}

}  // namespace ZorrelCommons::Runtime::Looting
