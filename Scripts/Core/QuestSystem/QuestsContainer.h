#pragma once
// Holds the tutorial's quests as its children, run one after another in hierarchy order. The quests
// arrive with the quest framework; until then the container launches nothing.
#include "Engine/Core/Component.h"

namespace Scripts::Core::QuestSystem {

class QuestsContainer : public engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::Core::QuestSystem
