/*
 * Ties each type of the upgrade pads and the card window to the string name it is registered
 * under. The card list goes in as an asset, the other six types as components.
 */
#include "ZorrelCommons/Runtime/Progression/ProgressionTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "ZorrelCommons/Runtime/Progression/DataProgressionCardList.h"
#include "ZorrelCommons/Runtime/Progression/ModelUILevelProgression.h"
#include "ZorrelCommons/Runtime/Progression/ModelUpgradeTrigger.h"
#include "ZorrelCommons/Runtime/Progression/ModelUpgradeTriggerPartial.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionCard.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionHeader.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionUITrigger.h"

namespace ZorrelCommons::Runtime::Progression {

// The names are plain strings, so renaming a class leaves its registered name as it was, and
// changing a string changes the name that content has to use.
void RegisterProgressionTypes(engine::TypeRegistry& registry) {
  registry.Component<ModelUpgradeTrigger>("ModelUpgradeTrigger");
  registry.Component<ModelUpgradeTriggerPartial>("ModelUpgradeTriggerPartial");
  // An asset rather than a component, since ProgressionUITrigger refers to it through its content
  // field.
  registry.Asset<DataProgressionCardList>("DataProgressionCardList");
  registry.Component<ModelUILevelProgression>("ModelUILevelProgression");
  registry.Component<ProgressionHeader>("ProgressionHeader");
  registry.Component<ProgressionCard>("ProgressionCard");
  registry.Component<ProgressionUITrigger>("ProgressionUITrigger");
}

}  // namespace ZorrelCommons::Runtime::Progression
