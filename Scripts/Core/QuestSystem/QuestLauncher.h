#pragma once
#include "Scripts/Core/QuestSystem/QuestBehaviour.h"
#include "Scripts/Core/QuestSystem/QuestProgression.h"

namespace Scripts::Core::QuestSystem {

class QuestLauncher {
 public:
  // Starts the quest unless it is completed; true when it did.
  static bool TryLaunchQuest(QuestBehaviour& quest) {
    if (QuestProgression::IsQuestCompleted(quest)) return false;
    quest.StartQuest();
    return true;
  }
};

}  // namespace Scripts::Core::QuestSystem
