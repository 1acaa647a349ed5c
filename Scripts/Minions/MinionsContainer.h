#pragma once
// The scene's bought workers, at most one per stored resource; hidden and frozen while a
// tower-defence level or a siege runs.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Minions/Minion.h"

namespace Scripts::Minions {

class MinionsContainer {
 public:
  MinionsContainer() { _allMinions.reserve(4); }
  MinionsContainer(const MinionsContainer&) = delete;
  MinionsContainer& operator=(const MinionsContainer&) = delete;

  // The live workers in the order they were made.
  std::vector<Minion*> AllMinions() const;

  // Spawns the workers already bought; the game scope calls it once its container is built. The
  // worker templates and waiting points come with the workers themselves.
  void Initialize() {}
  void Add(Minion* minion);

  // Each worker's tweens killed, then scaled out over 0.3 s and switched off.
  void DisableMinions();
  // Each worker's tweens killed, then switched on and scaled in from zero over 0.4 s.
  void EnableMinions();

 private:
  std::vector<engine::Ref<Minion>> _allMinions;
};

}  // namespace Scripts::Minions
