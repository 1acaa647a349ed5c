#include "ZorrelCommons/Runtime/Followers/ModelFollowable.h"

#include "ZorrelCommons/Runtime/Followers/FollowableInteractor.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollower.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Followers {

using ZorrelCore::DependencyManagement::Locator;

bool ModelFollowable::TryPush(ModelFollower* follower) {
  if (!follower) return false;
  follower->SetTarget(this);
  Followers().Add(follower);
  return true;
}

bool ModelFollowable::TryPop(ModelFollower*& follower) {
  follower = nullptr;
  FollowerSet& followers = Followers();
  const auto members = followers.Members();
  if (members.empty()) return false;
  follower = members.front();
  followers.Remove(follower);
  return true;
}

void ModelFollowable::Update() {
  for (FollowableInteractor* interactor : Locator::Filter<FollowableInteractor>()) interactor->Interact(this);
}

}  // namespace ZorrelCommons::Runtime::Followers
