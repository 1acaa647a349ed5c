#pragma once
// FollowerSet: the world's followers in one of their two shared states (waiting at a spawner, or
// following someone). Kept in insertion order so that picks are repeatable; followers destroyed while
// in a set are dropped from it on the next read.
#include <algorithm>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"

namespace ZorrelCommons::Runtime::Followers {

class ModelFollower;

class FollowerSet {
 public:
  // False when already in.
  bool Add(ModelFollower* follower);
  bool Remove(ModelFollower* follower);
  bool Contains(ModelFollower* follower) const;
  int Count();
  bool Empty() { return Count() == 0; }
  // Live members, first added first.
  std::vector<ModelFollower*> Members();
  void Clear() { _items.clear(); }

 private:
  void Prune();
  std::vector<engine::Ref<ModelFollower>> _items;
};

// Both sets of a world: shared by every spawner and followable, for the life of the world.
struct FollowerSets : engine::WorldService {
  explicit FollowerSets(engine::World&) {}
  FollowerSet content;
  FollowerSet followers;

  static FollowerSets& Current() { return engine::World::Current().Service<FollowerSets>(); }
};

}  // namespace ZorrelCommons::Runtime::Followers
