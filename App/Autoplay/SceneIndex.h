#pragma once
// The components the play-through looks at, found by type in the loaded scenes and kept by handle:
// a search walks the whole scene, so each list is searched again only after Invalidate (once a game
// second, and when the game scene arrives), never every frame.
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"

namespace app::autoplay {

class SceneIndex {
 public:
  explicit SceneIndex(engine::World& world) : _world(world) {}

  // The live components of type T (inactive ones only when asked), in scene order as last found.
  template <class T>
  std::vector<T*> All(bool includeInactive = false) {
    List& list = _lists[std::type_index(typeid(T))];
    if (list.foundIn != _epoch) {
      list.items.clear();
      for (T* found : _world.FindObjectsOfType<T>(true)) list.items.emplace_back(static_cast<engine::Component*>(found));
      list.foundIn = _epoch;
    }
    std::vector<T*> live;
    live.reserve(list.items.size());
    for (const engine::Ref<engine::Component>& ref : list.items)
      if (engine::Component* component = ref.Get(); component && (includeInactive || component->gameObject()->activeInHierarchy()))
        live.push_back(static_cast<T*>(component));
    return live;
  }
  template <class T>
  T* First(bool includeInactive = false) {
    const std::vector<T*> all = All<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  void Invalidate() { ++_epoch; }

 private:
  struct List {
    std::vector<engine::Ref<engine::Component>> items;
    long foundIn = -1;
  };

  engine::World& _world;
  std::unordered_map<std::type_index, List> _lists;
  long _epoch = 0;
};

}  // namespace app::autoplay
