#include "ZorrelCommons/Runtime/Boosters/Booster.h"

#include "Engine/Core/World.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Boosters {

using ZorrelCore::DependencyManagement::Locator;
using ZorrelCore::DependencyManagement::LocatorStorage;

void Booster::OnEnable() { Locator::Filter<Booster>().Add(this); }

void Booster::OnDisable() {
  // Assets are disabled while their world is torn down, possibly after the locator is gone: do not
  // bring it back just to leave it.
  engine::World* world = engine::World::CurrentOrNull();
  if (!world) return;
  if (LocatorStorage* storage = world->FindService<LocatorStorage>()) storage->Get<Booster>().filter.Remove(this);
}

}  // namespace ZorrelCommons::Runtime::Boosters
