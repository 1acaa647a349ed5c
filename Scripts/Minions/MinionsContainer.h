#pragma once
// The scene's bought workers, at most one per stored resource; hidden and frozen while a
// tower-defence level or a siege runs.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/MinionAwaitingPoints.h"
#include "Scripts/Minions/MinionTemplates.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Minions {

class MinionsContainer {
 public:
  using Inject = void(engine::IObjectResolver&, MinionAwaitingPoints&, MinionTemplates&);
  MinionsContainer(engine::IObjectResolver& objectResolver, MinionAwaitingPoints& minionAwaitingPoints,
                   const MinionTemplates& minionTemplates);
  MinionsContainer(const MinionsContainer&) = delete;
  MinionsContainer& operator=(const MinionsContainer&) = delete;

  // The live workers in the order they were made.
  std::vector<Minion*> AllMinions() const;

  // Spawns the workers already bought (wood, gold, berries); the game scope calls it once its
  // container is built.
  void Initialize();
  // None when a worker of that resource exists already, or when it is not bought.
  Minion* InstantiateMinion(Money::ResourceType resourceType);
  // Made through the container at its resource's waiting point, only when its stored bought flag is
  // set; none otherwise.
  Minion* InstantiateMinion(Minion* minionTemplate);
  // The first worker of that resource.
  bool TryGetMinion(Money::ResourceType resourceType, Minion*& minion) const;

  // Each worker's agent stopped and switched off, its tweens killed, then scaled out over 0.3 s.
  void DisableMinions();
  // Each worker's tweens killed, then scaled in from zero over 0.4 s; then it walks on to where it
  // was heading.
  void EnableMinions();

 private:
  engine::IObjectResolver* _objectResolver;
  engine::Ref<MinionAwaitingPoints> _minionAwaitingPoints;
  MinionTemplates _minionTemplates;
  std::vector<engine::Ref<Minion>> _allMinions;
};

}  // namespace Scripts::Minions
