/*
 * Gathers and releases followers through a set shared by all followables, where each follower's
 * target tells whose it is. Update drives the interactors, whose channels lead back to TryPush or
 * TryPop.
 */
#include "ZorrelCommons/Runtime/Followers/ModelFollowable.h"

#include "ZorrelCommons/Runtime/Followers/FollowableInteractor.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollower.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Followers {

using ZorrelCore::DependencyManagement::Locator;

bool ModelFollowable::TryPush(ModelFollower* follower) {
  if (!follower) return false;
  follower->SetTarget(this);
  // Adding a follower already in the set changes nothing there, but its target has moved to this
  // character.
  Followers().Add(follower);
  return true;
}

bool ModelFollowable::TryPop(ModelFollower*& follower) {
  follower = nullptr;
  FollowerSet& followers = Followers();
  // The set holds every character's followers; a recycler releases only those of whoever touched it.
  for (ModelFollower* member : followers.Members()) {
    if (member == nullptr || member->Target() != this) continue;
    // The target is left set; the caller clears it, as the recycler does with Remove.
    follower = member;
    followers.Remove(follower);
    return true;
  }
  return false;
}

void ModelFollowable::Update() {
  for (FollowableInteractor* interactor : Locator::Filter<FollowableInteractor>()) interactor->Interact(this);
}

}  // namespace ZorrelCommons::Runtime::Followers
