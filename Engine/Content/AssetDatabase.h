#pragma once
// The asset database: a per-world service that loads each asset and template file once, by id, from
// the content folder, and hands out shared references to it.
//
// The folder is ZORREL_CONTENT_DIR (the repository's Content/) unless SetRoot says otherwise; scenes
// of a build list point it at the build list's folder. On the first lookup of an id that is not loaded
// yet, every *.json file under the folder is read once to find which file carries that id (files with
// a top-level "id" and "type"); files that do not parse are remembered and named when an id is missing.
//
// Asset file:    {"id": "gs-main", "type": "GameSettings", "name": "Game Settings", "fields": {...}}
// Template file: {"id": "hero", "type": "Template", "name": "Hero", "objects": [...]}
//   "objects" is a scene fragment (see SceneFile.h) with exactly one root object. Its objects are
//   built dormant in a hidden scene: they get no callbacks and are not found by searches; Instantiate
//   copies them into the running scene.
//
// Assets and templates live until the world ends. A load that fails throws ContentError naming the
// file, object and field; the failed asset or template is dropped and nothing else changes.
// Everything can also be built in code: Add takes an asset, CreateTemplate makes a dormant root.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Content/ContentError.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"
#include "Engine/Serialization/Result.h"

namespace engine {

class AssetDatabase : public WorldService {
 public:
  explicit AssetDatabase(World& world);
  ~AssetDatabase() override;  // OnDisable of every asset, newest first

  const std::filesystem::path& root() const { return _root; }
  // Ids not loaded yet are looked up under the new folder; loaded ones stay.
  void SetRoot(std::filesystem::path root);

  // The asset with this id, loaded on first use. Throws ContentError when it is missing, malformed or
  // not a T.
  template <class T = Asset>
  Ref<T> Load(std::string_view id) {
    Asset* asset = Unwrap(TryLoadAsset(id));
    T* typed = dynamic_cast<T*>(asset);
    if (!typed) throw ContentError("asset '" + std::string(id) + "' is a " + TypeLabel(*asset) + ", not a " + TypeName<T>());
    return Ref<T>(typed);
  }
  // The root of the template with this id, loaded on first use. Throws ContentError.
  Ref<GameObject> LoadTemplate(std::string_view id) { return Ref<GameObject>(Unwrap(TryLoadTemplate(id))); }
  // The template root's T component.
  template <class T>
  Ref<T> LoadTemplate(std::string_view id) {
    GameObject* root = Unwrap(TryLoadTemplate(id));
    T* typed = root->GetComponent<T>();
    if (!typed) throw ContentError("template '" + std::string(id) + "' has no " + TypeName<T>() + " on its root");
    return Ref<T>(typed);
  }

  // The same without throwing: the error text names the file, object and field.
  Result<Asset*> TryLoadAsset(std::string_view id);
  Result<GameObject*> TryLoadTemplate(std::string_view id);

  // An asset built in code: takes it under this id (name defaults to the id), runs OnLoad and OnEnable.
  template <class T>
  Ref<T> Add(std::string id, std::unique_ptr<T> asset) {
    T* raw = asset.get();
    AddAsset(std::move(id), std::unique_ptr<Asset>(asset.release()));
    return Ref<T>(raw);
  }
  // A template built in code: a dormant root object under this id; add components and children to it.
  GameObject* CreateTemplate(std::string id, std::string name);

  // The hidden scene holding templates (and scene files while they are prepared).
  Scene* hiddenScene();
  // The id of the template whose root this is; empty when it is none.
  std::string_view TemplateIdOf(const GameObject* root) const;
  // "Content/Scenes/Game.json": the path under the content folder's name, for messages.
  std::string DisplayPath(const std::filesystem::path& file) const;
  // The file that the loaded asset or template with this id was read from, as DisplayPath gives it;
  // empty for one built in code or not loaded.
  std::string FileOf(std::string_view id) const;

 private:
  template <class T>
  static T Unwrap(Result<T> result) {
    if (!result) throw ContentError(result.Error());
    return result.Value();
  }
  std::string TypeLabel(const Asset& asset) const;
  void AddAsset(std::string id, std::unique_ptr<Asset> asset);
  void BuildIndex();
  std::string Missing(std::string_view id) const;
  Result<std::filesystem::path> Locate(std::string_view id);
  void RegisterTemplate(const std::string& id, GameObject* root);
  void ForgetTemplate(const std::string& id);

  World& _world;
  std::filesystem::path _root;
  Scene* _hidden = nullptr;

  std::vector<std::unique_ptr<Asset>> _assets;  // load order
  std::unordered_map<std::string, Asset*> _assetsById;
  std::unordered_map<std::string, Ref<GameObject>> _templates;
  std::unordered_map<uint32_t, std::string> _templateIdsBySlot;
  std::unordered_map<std::string, std::string> _loadedFrom;  // id -> display path

  bool _indexed = false;
  std::unordered_map<std::string, std::filesystem::path> _index;
  std::unordered_map<std::string, std::vector<std::string>> _duplicates;  // id -> display paths
  std::vector<std::string> _unreadable;                                   // "file: reason"
};

}  // namespace engine
