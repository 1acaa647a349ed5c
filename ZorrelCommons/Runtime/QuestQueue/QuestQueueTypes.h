#pragma once
// Registers the quest queue, its window, quest kinds and guide arrows with the content loader.
namespace engine {
class TypeRegistry;
}

namespace ZorrelCommons::Runtime::QuestQueue {

void RegisterQuestQueueTypes(engine::TypeRegistry& registry);

}  // namespace ZorrelCommons::Runtime::QuestQueue
