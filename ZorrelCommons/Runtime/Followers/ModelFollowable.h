#pragma once
// ModelFollowable: a character that gathers followers. Each frame it offers itself to every enabled
// FollowableInteractor (newest first); an interactor it stands inside raises its model's channel.
//
// Followers() is shared by every followable of the world: the followers following anyone.
#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/Followers/FollowerSet.h"

namespace ZorrelCommons::Runtime::Followers {

class ModelFollower;

class ModelFollowable : public engine::Behaviour {
 public:
  static FollowerSet& Followers() { return FollowerSets::Current().followers; }

  // Always takes the follower.
  bool TryPush(ModelFollower* follower);
  // The first follower of Followers() that follows this character; false when there is none.
  bool TryPop(ModelFollower*& follower);

  void Update() override;
};

}  // namespace ZorrelCommons::Runtime::Followers
