/*
 * An ordered list of unique follower references, searched linearly. Reads that count or list the
 * members first drop the dead ones.
 */
#include "ZorrelCommons/Runtime/Followers/FollowerSet.h"

#include "ZorrelCommons/Runtime/Followers/ModelFollower.h"

namespace ZorrelCommons::Runtime::Followers {

bool FollowerSet::Add(ModelFollower* follower) {
  // Refusing duplicates here is what lets Remove stop after erasing one entry.
  if (!follower || Contains(follower)) return false;
  _items.emplace_back(follower);
  return true;
}

bool FollowerSet::Remove(ModelFollower* follower) {
  if (!follower) return false;
  const auto it = std::find(_items.begin(), _items.end(), engine::Ref<ModelFollower>(follower));
  if (it == _items.end()) return false;
  _items.erase(it);
  return true;
}

bool FollowerSet::Contains(ModelFollower* follower) const {
  return follower && std::find(_items.begin(), _items.end(), engine::Ref<ModelFollower>(follower)) != _items.end();
}

int FollowerSet::Count() {
  // Pruned first, so that a destroyed follower no longer takes up a place in a caller's limit.
  Prune();
  return static_cast<int>(_items.size());
}

// Returns a separate vector, so a caller may remove followers from the set while looping over the
// result.
std::vector<ModelFollower*> FollowerSet::Members() {
  Prune();
  std::vector<ModelFollower*> out;
  out.reserve(_items.size());
  for (const auto& ref : _items) out.push_back(ref.Get());
  return out;
}

void FollowerSet::Prune() {
  std::erase_if(_items, [](const engine::Ref<ModelFollower>& ref) { return !ref.Get(); });
}

}  // namespace ZorrelCommons::Runtime::Followers
