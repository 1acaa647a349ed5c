#pragma once
// Scene: a set of root objects. The world always has an active scene; loading a scene in single mode
// replaces every scene except the one that keeps objects marked DontDestroyOnLoad.
#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeName.h"

namespace engine {

class Scene {
 public:
  Scene(std::string name, int buildIndex) : _name(std::move(name)), _buildIndex(buildIndex) {}

  const std::string& name() const { return _name; }
  int buildIndex() const { return _buildIndex; }
  bool isLoaded() const { return _loaded; }
  // A hidden scene (templates waiting to be instantiated) is skipped by world-wide searches and
  // broadcasts and survives scene loads; its objects never get callbacks.
  bool hidden() const { return _hidden; }
  bool persistent() const { return _persistent; }
  int rootCount() const { return static_cast<int>(_roots.size()); }
  const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }

  // Components of type T on objects of this scene, pre-order over the roots.
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (GameObject* root : _roots)
      for (T* c : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(c);
    return out;
  }
  template <class T> T* FindObjectOfType(bool includeInactive = false) const {
    for (GameObject* root : _roots)
      if (T* c = root->GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
  }
  // Exactly one T (inactive objects included) is expected; none or several is an error naming T.
  template <class T> T* FindSingle() const {
    std::vector<T*> all = FindObjectsOfType<T>(true);
    if (all.size() != 1)
      throw EngineError("Scene '" + _name + "': expected exactly one " + TypeName<T>() + ", found " +
                        std::to_string(all.size()));
    return all.front();
  }

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  void AddRoot(GameObject* go) { _roots.push_back(go); }
  // From the back: the objects made last are the ones most often destroyed soon.
  void RemoveRoot(GameObject* go) {
    auto it = std::find(_roots.rbegin(), _roots.rend(), go);
    if (it != _roots.rend()) _roots.erase(std::next(it).base());
  }

  std::string _name;
  int _buildIndex;
  bool _loaded = true;
  bool _hidden = false;
  bool _persistent = false;
  std::vector<GameObject*> _roots;
};

inline bool GameObject::dormant() const { return _scene && _scene->hidden(); }

}  // namespace engine
