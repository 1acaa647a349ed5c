/*
 * Registers the quest queue, its window, the quest kinds and the guide arrow components, each
 * under a string equal to its class name without the namespace. Everything here is a component;
 * nothing is registered as an asset.
 */
#include "ZorrelCommons/Runtime/QuestQueue/QuestQueueTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "ZorrelCommons/Runtime/QuestQueue/ArrowAnchor.h"
#include "ZorrelCommons/Runtime/QuestQueue/ModelUIQuestQueue.h"
#include "ZorrelCommons/Runtime/QuestQueue/QuestConditionalObject.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestDelay.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestLootAmount.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestLootableBatch.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestMergerCondition.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestNodeLevel.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestRope.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestStack.h"
#include "ZorrelCommons/Runtime/QuestQueue/Quests/QuestTriggerVisit.h"
#include "ZorrelCommons/Runtime/QuestQueue/ServiceQuestArrowLine.h"
#include "ZorrelCommons/Runtime/QuestQueue/ServiceQuestArrowMesh.h"
#include "ZorrelCommons/Runtime/QuestQueue/ServiceQuestQueue.h"

namespace ZorrelCommons::Runtime::QuestQueue {

// A new quest kind needs its include above and a line here to be registered along with the others.
void RegisterQuestQueueTypes(engine::TypeRegistry& registry) {
  registry.Component<ServiceQuestQueue>("ServiceQuestQueue");
  registry.Component<ModelUIQuestQueue>("ModelUIQuestQueue");
  registry.Component<QuestConditionalObject>("QuestConditionalObject");
  // The quest kinds run from here to QuestTriggerVisit. AQuest and AQuestCount are not among them:
  // both are abstract, so no object of either can be created.
  registry.Component<Quests::QuestDelay>("QuestDelay");
  registry.Component<Quests::QuestLootAmount>("QuestLootAmount");
  registry.Component<Quests::QuestLootableBatch>("QuestLootableBatch");
  registry.Component<Quests::QuestMergerCondition>("QuestMergerCondition");
  registry.Component<Quests::QuestNodeLevel>("QuestNodeLevel");
  // This kind and QuestNodeUpgrader have no include of their own name above, and the same holds
  // for the rope and stack kinds below, so there are fewer quest includes than registrations.
  registry.Component<Quests::QuestNodeLevelCount>("QuestNodeLevelCount");
  registry.Component<Quests::QuestNodeUpgrader>("QuestNodeUpgrader");
  registry.Component<Quests::QuestRopeConnectedTo>("QuestRopeConnectedTo");
  registry.Component<Quests::QuestRopeIsAttached>("QuestRopeIsAttached");
  registry.Component<Quests::QuestStackableBatch>("QuestStackableBatch");
  // The string repeats the class name letter for letter; changing one alone would make the two
  // differ, and content has to use the string.
  registry.Component<Quests::QuestStackComparsion>("QuestStackComparsion");
  registry.Component<Quests::QuestStackCount>("QuestStackCount");
  registry.Component<Quests::QuestTriggerVisit>("QuestTriggerVisit");
  registry.Component<ArrowAnchor>("ArrowAnchor");
  // Both arrow services are registered side by side; nothing here chooses between them.
  registry.Component<ServiceQuestArrowLine>("ServiceQuestArrowLine");
  registry.Component<ServiceQuestArrowMesh>("ServiceQuestArrowMesh");
}

}  // namespace ZorrelCommons::Runtime::QuestQueue
