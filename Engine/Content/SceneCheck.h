#pragma once
// Checks over a whole scene file, for content rules that span objects: a key that must be unique
// across them, a name that one object gives and another must carry. They run once every object of
// the file has read its fields and passed its own Validate (so the assets and templates it refers to
// are loaded and checked too), before the scene is built. A non-empty text fails the load like any
// other content error, and the running scene stays as it was. A layer registers its checks with the
// type registry, next to its types:
//
//   registry.AddSceneCheck(&CheckSaveKeys);
//
// A check blames what it finds through Where, so that its text reads like the loader's own:
//   scene.Where(mine) + ", field '_saveKey': ..."
//   -> "Content/Scenes/Game.json: object 'Gold Mine' (id 42), component 'Mine', field '_saveKey': ..."
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/GameObject.h"

namespace engine {

class Asset;
class AssetDatabase;
class Component;

class PreparedScene {
 public:
  PreparedScene(std::string file, std::vector<GameObject*> roots, AssetDatabase& database,
                std::unordered_map<const Object*, std::string> labels);

  // "Content/Scenes/Game.json"
  const std::string& file() const { return _file; }

  // Every T on the file's objects, inactive ones too, depth first in file order.
  template <class T>
  std::vector<T*> Components() const {
    std::vector<T*> out;
    for (GameObject* root : _roots)
      for (T* component : root->GetComponentsInChildren<T>(true)) out.push_back(component);
    return out;
  }

  // "<file>: object 'Name' (id 12), component 'Type'" for a component of this file; for one on a
  // template, the template's file and the object's name.
  std::string Where(const Component& component) const;
  // The file an asset was read from ("Content/Levels/Level1.json"), or "asset '<id>'" for one built
  // in code.
  std::string Where(const Asset& asset) const;

 private:
  std::string _file;
  std::vector<GameObject*> _roots;
  AssetDatabase* _database;
  std::unordered_map<const Object*, std::string> _labels;
};

// A failure is the whole message, naming the file, the object and the field.
using SceneCheck = std::string (*)(const PreparedScene& scene);

}  // namespace engine
