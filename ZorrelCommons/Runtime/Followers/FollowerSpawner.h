#pragma once
// FollowerSpawner: keeps followers waiting in its area. While fewer than maxAmount followers wait
// across all spawners (Content()), its timer runs down in scaled time; at 0 it restarts at a random
// minTimeout..maxTimeout and one follower is taken from the pool and warped to a random point of the
// area's bounds at height 0. The first comes on the first frame. The timer stands still while the
// shared count is full.
//
// Its "ChannelFollowable" is raised by a FollowableInteractor over the area: each raise hands the
// first waiting follower horizontally nearer than pickDistance (strictly) to that followable.
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"
#include "ZorrelCommons/Runtime/Followers/FollowerDefinition.h"
#include "ZorrelCommons/Runtime/Followers/FollowerSet.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableChannel.h"

namespace ZorrelCommons::Runtime::Followers {

class ModelFollowable;

class FollowerSpawner : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  engine::Ref<FollowerDefinition> definition;
  int maxAmount = 5;
  float minTimeout = 1;
  float maxTimeout = 2;
  float pickDistance = 1;

  template <class V>
  void Fields(V& v) {
    v("definition", definition);
    v("maxAmount", maxAmount);
    v("minTimeout", minTimeout);
    v("maxTimeout", maxTimeout);
    v("pickDistance", pickDistance);
  }

  FollowerSpawner();

  // Spawned followers not yet picked up, over every spawner of the world.
  static FollowerSet& Content() { return FollowerSets::Current().content; }

  ZorrelCore::MVVM::ObservableChannel<ModelFollowable*>& ChannelFollowable() { return _channelFollowable; }
  engine::Collider* SpawnArea();
  float Timeout() const { return _timeout; }

  void Update() override;

 private:
  void Spawn();
  void OnFollowable(ModelFollowable* const& followable);

  float _timeout = 0;
  engine::Ref<engine::Collider> _spawnArea;
  ZorrelCore::MVVM::ObservableChannel<ModelFollowable*> _channelFollowable;
};

}  // namespace ZorrelCommons::Runtime::Followers
