#include "Scripts/Minions/MinionsContainer.h"

#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"

namespace Scripts::Minions {

using Animations::AnimationShortCuts;

std::vector<Minion*> MinionsContainer::AllMinions() const {
  std::vector<Minion*> minions;
  for (const engine::Ref<Minion>& minion : _allMinions)
    if (Minion* m = minion.Get()) minions.push_back(m);
  return minions;
}

void MinionsContainer::Add(Minion* minion) {
  if (minion != nullptr) _allMinions.emplace_back(minion);
}

void MinionsContainer::DisableMinions() {
  for (Minion* minion : AllMinions()) {
    engine::Tween::Kill(minion->transform());
    AnimationShortCuts::DisableAnimation(minion->transform(), 0.3f);
  }
}

void MinionsContainer::EnableMinions() {
  for (Minion* minion : AllMinions()) {
    engine::Tween::Kill(minion->transform());
    AnimationShortCuts::EnableAnimation(minion->transform(), minion->RegularScale(), 0.4f);
  }
}

}  // namespace Scripts::Minions
