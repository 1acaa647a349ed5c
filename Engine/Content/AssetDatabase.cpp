/*
 * Turns ids into loaded assets and template roots. A load looks in memory first, then asks Locate
 * for the file, which builds the index of the content folder on first use; it then checks the
 * document, creates the object and registers it before reading fields. A failure after
 * registration takes the entry out again. Assets and templates share one id space, so an id loaded
 * as one kind is refused as the other.
 */
#include "Engine/Content/AssetDatabase.h"

#include <algorithm>
#include <system_error>

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/References.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Scene.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* kTemplateType = "Template";

// A missing or non-string type gives an empty string, which does not match kTemplateType.
std::string TypeOf(const JsonValue& root) {
  const std::optional<JsonValue> type = root.Find("type");
  return type ? std::string(type->AsString().value_or("")) : std::string();
}

}  // namespace

AssetDatabase::AssetDatabase(World& world) : _world(world), _root(detail::NormalPath(ZORREL_CONTENT_DIR)) {}

AssetDatabase::~AssetDatabase() {
  // The assets are freed after this body, with _assets, so all of them still exist while each
  // OnDisable runs.
  for (auto it = _assets.rbegin(); it != _assets.rend(); ++it) (*it)->OnDisable();
}

void AssetDatabase::SetRoot(fs::path root) {
  _root = detail::NormalPath(std::move(root));
  // The next Locate builds the index anew. BuildIndex only adds entries, so anything left from the
  // old folder would be taken for a duplicate or reported as unreadable.
  _indexed = false;
  _index.clear();
  _duplicates.clear();
  _unreadable.clear();
}

Scene* AssetDatabase::hiddenScene() {
  if (!_hidden) _hidden = _world.CreateHiddenScene("Templates");
  return _hidden;
}

std::string AssetDatabase::DisplayPath(const fs::path& file) const { return detail::DisplayPath(_root, file); }

std::string AssetDatabase::FileOf(std::string_view id) const {
  auto it = _loadedFrom.find(std::string(id));
  return it == _loadedFrom.end() ? std::string() : it->second;
}

// A slot entry alone proves nothing, as it can outlast a destroyed root. The id is therefore
// followed back through _templates and must lead to this very object. The returned view points
// into _templateIdsBySlot and holds until that entry is changed or erased.
std::string_view AssetDatabase::TemplateIdOf(const GameObject* root) const {
  if (!root) return {};
  auto it = _templateIdsBySlot.find(root->HandleSlot());
  if (it == _templateIdsBySlot.end()) return {};
  auto known = _templates.find(it->second);
  if (known == _templates.end() || known->second.Get() != root) return {};
  return it->second;
}

std::string AssetDatabase::TypeLabel(const Asset& asset) const {
  // typeid of a reference to a polymorphic object gives its concrete class, so the label names the
  // derived type and not Asset.
  if (const ContentType* type = _world.Service<TypeRegistry>().Find(typeid(asset))) return type->name;
  return ShortTypeName(typeid(asset));
}

void AssetDatabase::AddAsset(std::string id, std::unique_ptr<Asset> asset) {
  if (!asset) throw EngineError("AssetDatabase::Add: the asset is null");
  if (id.empty()) throw EngineError("AssetDatabase::Add: an asset needs an id");
  // Checks loaded ids only. If an unloaded file carries the same id, the added asset is accepted
  // and later loads return it, because memory is searched before files.
  if (_assetsById.count(id) || _templates.count(id)) throw EngineError("AssetDatabase::Add: id '" + id + "' is taken");
  Asset* raw = asset.get();
  raw->_id = id;
  if (raw->name().empty()) raw->SetName(id);
  _assets.push_back(std::move(asset));
  _assetsById.emplace(std::move(id), raw);
  // The callbacks come after registration, so the asset can already be found by its id while they
  // run.
  raw->OnLoad();
  raw->OnEnable();
}

GameObject* AssetDatabase::CreateTemplate(std::string id, std::string name) {
  if (id.empty()) throw EngineError("AssetDatabase::CreateTemplate: a template needs an id");
  if (_assetsById.count(id) || _templates.count(id))
    throw EngineError("AssetDatabase::CreateTemplate: id '" + id + "' is taken");
  GameObject* root = GameObject::CreateInScene(std::move(name), hiddenScene());
  RegisterTemplate(id, root);
  return root;
}

void AssetDatabase::RegisterTemplate(const std::string& id, GameObject* root) {
  _templates[id] = Ref<GameObject>(root);
  _templateIdsBySlot[root->HandleSlot()] = id;
}

void AssetDatabase::ForgetTemplate(const std::string& id) {
  auto it = _templates.find(id);
  if (it == _templates.end()) return;
  // A root that is already destroyed cannot be asked for its slot, so its slot entry stays;
  // TemplateIdOf allows for that.
  if (GameObject* root = it->second.Get()) _templateIdsBySlot.erase(root->HandleSlot());
  _templates.erase(it);
}

// ---- finding files ----------------------------------------------------------------------------

void AssetDatabase::BuildIndex() {
  // Files added to the folder from now on are not noticed until SetRoot clears this flag.
  _indexed = true;
  for (const fs::path& file : detail::ContentJsonFiles(_root)) {
    const std::string display = DisplayPath(file);
    Result<JsonDocument> document = detail::ReadJsonFile(file, display);
    if (!document) {
      // One bad file does not stop the scan. Its error is kept for Missing, since the id being
      // looked for may be in that file.
      _unreadable.push_back(document.Error());
      continue;
    }
    const JsonValue root = document.Value().Root();
    const std::optional<JsonValue> id = root.Find("id");
    const std::optional<JsonValue> type = root.Find("type");
    if (!id || !type || !id->IsString() || !type->IsString()) continue;  // a scene or build list
    const std::string key(*id->AsString());
    // The first file in path order stays in _index, and the first clash puts its path at the head
    // of the list. If a.json, b.json and c.json share an id, the list ends up with all three.
    if (auto known = _index.find(key); known != _index.end()) {
      auto& paths = _duplicates[key];
      if (paths.empty()) paths.push_back(DisplayPath(known->second));
      paths.push_back(display);
      continue;
    }
    _index.emplace(key, file);
  }
}

std::string AssetDatabase::Missing(std::string_view id) const {
  std::string text = "no asset or template with id '" + std::string(id) + "' under " + _root.filename().generic_string() + "/";
  std::error_code ec;
  if (!fs::is_directory(_root, ec)) text += " (the folder " + _root.generic_string() + " does not exist)";
  if (!_unreadable.empty()) {
    text += " (files that could not be read: ";
    for (size_t i = 0; i < _unreadable.size(); ++i) text += (i ? "; " : "") + _unreadable[i];
    text += ")";
  }
  return text;
}

Result<fs::path> AssetDatabase::Locate(std::string_view id) {
  if (!_indexed) BuildIndex();
  const std::string key(id);
  // Asked before _index, which also holds the first of the duplicates; the other way round that
  // file would be picked without a word.
  if (auto dup = _duplicates.find(key); dup != _duplicates.end()) {
    std::string text = "asset id '" + key + "' is used by several files:";
    for (const std::string& path : dup->second) text += " " + path;
    return Failure{text};
  }
  auto it = _index.find(key);
  if (it == _index.end()) return Failure{Missing(id)};
  return it->second;
}

// ---- loading ----------------------------------------------------------------------------------

Result<Asset*> AssetDatabase::TryLoadAsset(std::string_view id) {
  // This also finds an asset whose fields are still being read, which is what ends a circle of
  // references.
  if (auto it = _assetsById.find(std::string(id)); it != _assetsById.end()) return it->second;
  // Catches templates in memory, including those built in code, which have no file. The type test
  // further down catches those still on disk.
  if (_templates.count(std::string(id))) return Failure{"'" + std::string(id) + "' is a template, not an asset"};
  Result<fs::path> file = Locate(id);
  if (!file) return Failure{file.Error()};
  const std::string display = DisplayPath(file.Value());
  Result<JsonDocument> document = detail::ReadJsonFile(file.Value(), display);
  if (!document) return Failure{document.Error()};
  const JsonValue root = document.Value().Root();

  const std::string typeName = TypeOf(root);
  if (typeName == kTemplateType) return Failure{"'" + std::string(id) + "' is a template, not an asset"};
  if (Result<void> keys = detail::CheckKeys(root, {"id", "type", "name", "fields"}, display); !keys)
    return Failure{keys.Error()};
  const ContentType* type = _world.Service<TypeRegistry>().Find(typeName);
  if (!type) return Failure{display + ": unknown asset type '" + typeName + "'"};
  if (type->kind != ContentKind::Asset)
    return Failure{display + ": '" + typeName + "' is a component type, not an asset type"};

  std::string name = file.Value().stem().string();
  if (const std::optional<JsonValue> given = root.Find("name")) {
    if (!given->IsString()) return Failure{display + ": field 'name': expected string, got " + given->KindName()};
    name = std::string(*given->AsString());
  }

  std::unique_ptr<Object> made = type->create();
  // Relies on the kind check above: the registry holds components too, and a static_cast would not
  // notice one.
  auto* asset = static_cast<Asset*>(made.get());
  asset->_id = std::string(id);
  asset->SetName(std::move(name));
  // Registered before its fields are read, so that assets referring to each other resolve.
  _assets.push_back(std::unique_ptr<Asset>(static_cast<Asset*>(made.release())));
  // If the fields of a load b, and b refers back to a, then b gets its OnLoad and OnEnable while a
  // is still half read.
  _assetsById.emplace(asset->_id, asset);

  if (const std::optional<JsonValue> fields = root.Find("fields")) {
    ContentReadContext ctx;
    ctx.database = this;
    ctx.SetCollectUnknownKeys(true);
    std::string error;
    // Unknown keys are collected during the read and looked at only if it succeeded; the first one
    // is reported.
    if (!type->readFields(*asset, *fields, ctx)) error = ctx.Error().ToString();
    else if (!ctx.UnknownKeys().empty()) error = "unknown field '" + ctx.UnknownKeys().front() + "'";
    if (!error.empty()) {
      // The id entry goes first because its key is read from the asset, which the next line frees.
      // The asset is searched for by pointer, not popped from the end, since reading its fields
      // may have loaded further assets behind it.
      _assetsById.erase(asset->_id);
      std::erase_if(_assets, [asset](const std::unique_ptr<Asset>& a) { return a.get() == asset; });
      // An error with an empty path concerns the "fields" value as a whole, so the key is named
      // here.
      return Failure{display + ": " + (ctx.Failed() && ctx.Error().path.empty() ? "field 'fields': " : "") + error};
    }
  }
  // Runs even if the file has no "fields", so the defaults are checked too. An empty string means
  // accepted.
  if (type->validate) {
    if (std::string error = type->validate(*asset); !error.empty()) {
      _assetsById.erase(asset->_id);
      std::erase_if(_assets, [asset](const std::unique_ptr<Asset>& a) { return a.get() == asset; });
      return Failure{display + ": " + error};
    }
  }
  // Reached only when every check has passed, so a refused asset has no file entry and gets no
  // callbacks.
  _loadedFrom[asset->_id] = display;
  asset->OnLoad();
  asset->OnEnable();
  return asset;
}

Result<GameObject*> AssetDatabase::TryLoadTemplate(std::string_view id) {
  const std::string key(id);
  if (auto it = _templates.find(key); it != _templates.end()) {
    if (GameObject* root = it->second.Get()) return root;
    ForgetTemplate(key);  // destroyed by hand; load it again
  }
  if (_assetsById.count(key)) return Failure{"'" + key + "' is an asset, not a template"};
  Result<fs::path> file = Locate(id);
  if (!file) return Failure{file.Error()};
  const std::string display = DisplayPath(file.Value());
  Result<JsonDocument> document = detail::ReadJsonFile(file.Value(), display);
  if (!document) return Failure{document.Error()};
  const JsonValue root = document.Value().Root();
  if (TypeOf(root) != kTemplateType) return Failure{"'" + key + "' is an asset, not a template"};
  if (Result<void> keys = detail::CheckKeys(root, {"id", "type", "name", "objects"}, display); !keys)
    return Failure{keys.Error()};
  if (const std::optional<JsonValue> name = root.Find("name"); name && !name->IsString())
    return Failure{display + ": field 'name': expected string, got " + name->KindName()};
  const std::optional<JsonValue> objects = root.Find("objects");
  if (!objects) return Failure{display + ": a template needs \"objects\""};

  // The callback registers the root once the objects exist but before their fields are read, so a
  // field naming this template's own id finds it.
  Result<std::vector<GameObject*>> built = detail::BuildDormantObjects(
      *objects, display, *this, true, [&](GameObject* templateRoot) { RegisterTemplate(key, templateRoot); });
  if (!built) {
    // Does nothing if the build failed before the root was registered.
    ForgetTemplate(key);
    return Failure{built.Error()};
  }
  _loadedFrom[key] = display;
  // The build was asked for exactly one root, so a success has a first element.
  return built.Value().front();
}

}  // namespace engine
