/*
 * Fills the shared waiting set on a timer and empties it one follower at a time. Update decides
 * when to spawn; the channel's listener hands a waiting follower over to the followable that
 * raised it.
 */
#include "ZorrelCommons/Runtime/Followers/FollowerSpawner.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollowable.h"
#include "ZorrelCommons/Runtime/Followers/ModelFollower.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Followers {

using ZorrelCore::Utils::Helper;

FollowerSpawner::FollowerSpawner() {
  Publish("ChannelFollowable", _channelFollowable);
  _channelFollowable.AddListener(this, &FollowerSpawner::OnFollowable);
}

engine::Collider* FollowerSpawner::SpawnArea() {
  if (engine::Collider* area = _spawnArea.Get()) return area;
  _spawnArea = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
  return _spawnArea.Get();
}

void FollowerSpawner::Update() {
  // The count is shared: with maxAmount 5, three followers waiting here and two at another spawner
  // stop this timer.
  if (Content().Count() >= maxAmount) return;
  _timeout -= engine::Time::deltaTime();
  if (_timeout > 0) return;
  // Restarted before Spawn, so a spawn that yields nothing is tried again only after a full wait.
  // Time overshot below 0 is dropped, not carried over.
  _timeout = engine::Random::Range(minTimeout, maxTimeout);
  Spawn();
}

void FollowerSpawner::Spawn() {
  FollowerDefinition* kind = definition.Get();
  if (!kind) return;
  ModelFollower* follower = kind->Spawn();
  if (!follower) return;
  Content().Add(follower);
  engine::Collider* area = SpawnArea();
  // Without a collider the follower appears at the spawner's own position.
  follower->Warp(area ? Helper::RandomPointInBounds(area->bounds()) : transform()->position());
}

void FollowerSpawner::OnFollowable(ModelFollowable* const& followable) {
  if (!followable) return;
  const engine::Vector3 at = followable->transform()->position();
  for (ModelFollower* follower : Content().Members()) {
    if (!Helper::WithinRadius(follower->transform()->position(), at, pickDistance)) continue;
    followable->TryPush(follower);
    Content().Remove(follower);
    // One follower per raise: a followable standing in the area collects several over successive
    // frames.
    return;
  }
}

}  // namespace ZorrelCommons::Runtime::Followers
