/*
 * Lets a followable drop one of its own followers each time the channel is raised.
 */
#include "ZorrelCommons/Runtime/Followers/ModelFollowerRecycler.h"

#include "ZorrelCommons/Runtime/Followers/ModelFollowable.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollower.h"

namespace ZorrelCommons::Runtime::Followers {

ModelFollowerRecycler::ModelFollowerRecycler() {
  Publish("ChannelFollowable", _channelFollowable);
  _channelFollowable.AddListener(this, &ModelFollowerRecycler::OnFollowable);
}

void ModelFollowerRecycler::OnFollowable(ModelFollowable* const& followable) {
  ModelFollower* follower = nullptr;
  // TryPop takes the follower out of the shared set; Remove then clears its target, without which
  // it would go on following.
  if (followable && followable->TryPop(follower)) follower->Remove();
}

}  // namespace ZorrelCommons::Runtime::Followers
