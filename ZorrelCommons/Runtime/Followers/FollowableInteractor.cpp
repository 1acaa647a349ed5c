/*
 * Checks followables against a hitbox and passes those inside to the bound channel. Followables
 * find it through the locator's filter and call Interact from their own Update.
 */
#include "ZorrelCommons/Runtime/Followers/FollowableInteractor.h"

#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollowable.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Followers {

using ZorrelCore::DependencyManagement::Locator;

engine::Collider* FollowableInteractor::Hitbox() {
  if (engine::Collider* hitbox = _hitbox.Get()) return hitbox;
  _hitbox = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
  return _hitbox.Get();
}

void FollowableInteractor::Interact(ModelFollowable* followable) {
  // Nothing clears _missing, so after one failed channel lookup this component stays silent.
  if (!followable || _missing) return;
  engine::Collider* hitbox = Hitbox();
  // Only the followable's position counts, not its size: one that merely overlaps the edge is
  // outside.
  if (!hitbox || !hitbox->bounds().Contains(followable->transform()->position())) return;
  if (auto* channel = Channel()) channel->Invoke(followable);
  else _missing = true;
}

void FollowableInteractor::OnEnable() { Locator::Filter<FollowableInteractor>().Add(this); }

void FollowableInteractor::OnDisable() { Locator::Filter<FollowableInteractor>().Remove(this); }

}  // namespace ZorrelCommons::Runtime::Followers
