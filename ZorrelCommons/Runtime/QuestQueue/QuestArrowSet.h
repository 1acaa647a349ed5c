#pragma once
// QuestArrowSet<T>: what both arrow services keep, one pooled instance of the arrow template per
// target, in the order the targets were added. Targets and instances are held by handle.
#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"

namespace ZorrelCommons::Runtime::QuestQueue {

template <class T>
class QuestArrowSet {
 public:
  struct Entry {
    engine::Ref<engine::Transform> target;
    engine::Ref<T> arrow;
  };

  const std::vector<Entry>& Entries() const { return _entries; }
  bool Contains(engine::Transform* target) const { return Find(target) != _entries.end(); }

  // Each new target gets an instance at scale one; onSpawn prepares it further.
  template <class F>
  void Add(T* prototype, const std::vector<engine::Ref<engine::Transform>>& targets, F&& onSpawn) {
    for (const engine::Ref<engine::Transform>& target : targets) {
      if (!target.Get() || Contains(target.Get())) continue;
      T* arrow = ZorrelCore::Pooling::PoolingExt::SpawnPoolable(prototype);
      if (!arrow) return;
      arrow->transform()->SetLocalScale(engine::Vector3::one);
      onSpawn(*arrow);
      _entries.push_back(Entry{target, engine::Ref<T>(arrow)});
    }
  }

  void Remove(T* prototype, const std::vector<engine::Ref<engine::Transform>>& targets) {
    for (const engine::Ref<engine::Transform>& target : targets) {
      auto it = Find(target.Get());
      if (it == _entries.end()) continue;
      Release(prototype, *it);
      _entries.erase(it);
    }
  }

  // Calls place(target, arrow) for each entry in order; the first entry whose target is gone is
  // dropped instead, and that ends the walk for this frame.
  template <class F>
  void Walk(T* prototype, F&& place) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
      engine::Transform* target = it->target.Get();
      if (!target) {
        Release(prototype, *it);
        _entries.erase(it);
        return;
      }
      if (T* arrow = it->arrow.Get()) place(*target, *arrow);
    }
  }

 private:
  typename std::vector<Entry>::const_iterator Find(engine::Transform* target) const {
    return std::find_if(_entries.begin(), _entries.end(), [target](const Entry& e) { return target && e.target.Get() == target; });
  }
  typename std::vector<Entry>::iterator Find(engine::Transform* target) {
    return std::find_if(_entries.begin(), _entries.end(), [target](const Entry& e) { return target && e.target.Get() == target; });
  }
  static void Release(T* prototype, const Entry& entry) {
    if (T* arrow = entry.arrow.Get()) ZorrelCore::Pooling::PoolingExt::RemovePoolable(prototype, arrow);
  }

  std::vector<Entry> _entries;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue
