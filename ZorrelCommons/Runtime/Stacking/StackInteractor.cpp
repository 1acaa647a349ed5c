/*
 * Passes a pile on to the bound channel when it stands inside the zone. Enabled zones are listed
 * in the Locator, where they can be found, and leave it when disabled.
 */
#include "ZorrelCommons/Runtime/Stacking/StackInteractor.h"

#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Stacking {

using ZorrelCore::DependencyManagement::Locator;

// Caches the collider, and looks it up again whenever the cached Ref reads null.
engine::Collider* StackInteractor::Hitbox() {
  if (engine::Collider* hitbox = _hitbox.Get()) return hitbox;
  _hitbox = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
  return _hitbox.Get();
}

void StackInteractor::Interact(ModelStack* pile) {
  if (!pile || _missing) return;
  engine::Collider* hitbox = Hitbox();
  // Tests the pile's position as a single point, so a pile that merely overlaps the edge does not
  // count.
  if (!hitbox || !hitbox->bounds().Contains(pile->transform()->position())) return;
  if (auto* channel = Channel()) channel->Invoke(pile);
  else _missing = true;
}

void StackInteractor::OnEnable() { Locator::Filter<StackInteractor>().Add(this); }

void StackInteractor::OnDisable() { Locator::Filter<StackInteractor>().Remove(this); }

}  // namespace ZorrelCommons::Runtime::Stacking
