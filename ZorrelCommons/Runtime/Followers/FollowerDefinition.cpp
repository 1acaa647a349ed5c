/*
 * Takes followers of one kind from the pool of its template and gives them back to it.
 */
#include "ZorrelCommons/Runtime/Followers/FollowerDefinition.h"

#include "ZorrelCommons/Runtime/Followers/ModelFollower.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"

namespace ZorrelCommons::Runtime::Followers {

using ZorrelCore::Pooling::PoolingExt;

ModelFollower* FollowerDefinition::Spawn() {
  ModelFollower* follower = PoolingExt::SpawnPoolable(followerTemplate.Get());
  // Set on every spawn, since a pooled follower may be reused.
  if (follower) follower->Build(this);
  return follower;
}

void FollowerDefinition::Remove(ModelFollower* follower) {
  // The template selects the pool, so return a follower through its own Definition().
  PoolingExt::RemovePoolable(followerTemplate.Get(), follower);
}

}  // namespace ZorrelCommons::Runtime::Followers
