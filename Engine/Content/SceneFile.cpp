/*
 * Loads scene files in two steps, so that a bad file fails before the running scene is touched.
 * LoadBuildList checks the content folder and makes one SceneSource per listed file; a source's
 * prepare points the database at that folder and calls PrepareSceneFile. That builds dormant
 * objects, runs the scene checks and returns a closure, which later clones the objects into the
 * real scene and destroys the dormant ones. Bad content is thrown as ContentError.
 */
#include "Engine/Content/SceneFile.h"

#include <memory>
#include <system_error>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Content/SceneCheck.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The dormant copy of a prepared scene; whatever is left of it goes when the load is dropped.
class Staged {
 public:
  Staged(World& world, const std::vector<GameObject*>& roots) : _world(&world) {
    for (GameObject* root : roots) _roots.emplace_back(root);
  }
  ~Staged() { Clear(); }
  Staged(const Staged&) = delete;
  Staged& operator=(const Staged&) = delete;

  // Roots destroyed since preparation are skipped. The rest are cloned in one call with one
  // CloneMap, and the dormant originals are destroyed only after the copy is complete.
  void Build(Scene& scene) {
    std::vector<GameObject*> roots;
    for (Ref<GameObject>& root : _roots)
      if (GameObject* alive = root.Get()) roots.push_back(alive);
    CloneMap map;
    detail::CloneRoots(roots, &scene, map);
    Clear();
  }

 private:
  void Clear() {
    if (World::CurrentOrNull() != _world) return;  // that world, and these objects, are gone
    for (Ref<GameObject>& root : _roots)
      if (GameObject* alive = root.Get()) Object::DestroyImmediate(alive);
    _roots.clear();
  }

  World* _world;
  // Refs instead of raw pointers, because the objects may be destroyed between preparing and
  // building; Get then gives null.
  std::vector<Ref<GameObject>> _roots;
};

}  // namespace

std::function<void(Scene&)> PrepareSceneFile(const fs::path& file) {
  World& world = World::Current();
  AssetDatabase& database = world.Service<AssetDatabase>();
  const std::string display = database.DisplayPath(file);
  Result<JsonDocument> document = detail::ReadJsonFile(file, display);
  if (!document) throw ContentError(document.Error());
  const JsonValue root = document.Value().Root();
  // Unknown keys are rejected before any object is built. The name is only checked for its kind
  // here; SceneFileSource is what uses it.
  if (Result<void> keys = detail::CheckKeys(root, {"name", "objects"}, display); !keys) throw ContentError(keys.Error());
  if (const std::optional<JsonValue> name = root.Find("name"); name && !name->IsString())
    throw ContentError(display + ": field 'name': expected string, got " + name->KindName());

  std::vector<GameObject*> roots;
  std::unordered_map<const Object*, std::string> labels;
  // A file without "objects" is valid and gives an empty scene. Building also fills labels, which
  // the scene checks need to name a component.
  if (const std::optional<JsonValue> objects = root.Find("objects")) {
    Result<std::vector<GameObject*>> built = detail::BuildDormantObjects(*objects, display, database, false, {}, &labels);
    if (!built) throw ContentError(built.Error());
    roots = std::move(built.Value());
  }
  // Staged first: a failed check drops the prepared objects with it.
  auto staged = std::make_shared<Staged>(world, roots);
  if (const std::vector<SceneCheck>& checks = world.Service<TypeRegistry>().sceneChecks(); !checks.empty()) {
    const PreparedScene prepared(display, roots, database, std::move(labels));
    // Checks run in registration order and the first non-empty text ends the load. The exception
    // releases staged, whose destructor destroys the dormant objects.
    for (SceneCheck check : checks)
      if (std::string error = check(prepared); !error.empty()) throw ContentError(error);
  }
  // std::function needs a copyable callable and Staged cannot be copied, hence the shared pointer.
  // When the last copy of the closure goes without having run, the dormant objects go with it.
  return [staged](Scene& scene) { staged->Build(scene); };
}

// Reads the file just for its name and does not throw if that fails: "Scenes/Boot.json" is then
// called "Boot", and the error surfaces when prepare runs.
SceneSource SceneFileSource(const fs::path& file, const fs::path& contentDir) {
  SceneSource source;
  source.name = file.stem().string();
  if (Result<JsonDocument> document = detail::ReadJsonFile(file, file.string()))
    if (const std::optional<JsonValue> name = document.Value().Root().Find("name"); name && name->IsString())
      source.name = std::string(*name->AsString());
  // The world and database are looked up when the scene loads, not when the list is made. The root
  // is set before the file is read, since its references resolve against that folder.
  source.prepare = [file, root = detail::NormalPath(contentDir)] {
    AssetDatabase& database = World::Current().Service<AssetDatabase>();
    if (database.root() != root) database.SetRoot(root);
    return PrepareSceneFile(file);
  };
  return source;
}

std::vector<SceneSource> LoadBuildList(const fs::path& contentDir) {
  const fs::path listFile = contentDir / "BuildList.json";
  const std::string display = detail::DisplayPath(contentDir, listFile);
  Result<JsonDocument> document = detail::ReadJsonFile(listFile, display);
  if (!document) throw ContentError(document.Error());
  // Every file of the folder, referred to or not: a file that does not parse is a broken build, and
  // would otherwise surface only when something first looks for it.
  std::string unreadable;
  // Errors are gathered over the whole folder and joined with "; ", so one exception names each
  // broken file.
  for (const fs::path& file : detail::ContentJsonFiles(contentDir)) {
    if (Result<JsonDocument> parsed = detail::ReadJsonFile(file, detail::DisplayPath(contentDir, file)); !parsed)
      unreadable += (unreadable.empty() ? "" : "; ") + parsed.Error();
  }
  if (!unreadable.empty()) throw ContentError(unreadable);
  const JsonValue root = document.Value().Root();
  if (Result<void> keys = detail::CheckKeys(root, {"scenes"}, display); !keys) throw ContentError(keys.Error());
  const std::optional<JsonValue> scenes = root.Find("scenes");
  if (!scenes || !scenes->IsArray())
    throw ContentError(display + ": field 'scenes': expected array, got " + (scenes ? scenes->KindName() : "nothing"));
  std::vector<SceneSource> sources;
  for (size_t i = 0; i < scenes->Size(); ++i) {
    // The index in the message is zero-based, like the build index: a number as second entry is
    // reported at 'scenes[1]'.
    const std::string where = display + ", field 'scenes[" + std::to_string(i) + "]'";
    const std::optional<std::string_view> path = scenes->At(i).AsString();
    if (!path) throw ContentError(where + ": expected string, got " + scenes->At(i).KindName());
    const fs::path file = contentDir / fs::path(std::string(*path));
    // Joining with an absolute path drops contentDir, and ".." can climb out of it, so the joined
    // result is tested and not the text of the entry.
    if (detail::LeavesFolder(contentDir, file))
      throw ContentError(where + ": " + std::string(*path) + " lies outside the content folder");
    std::error_code ec;
    // With the error_code overload a file system error yields false, so it too is reported as a
    // ContentError naming the entry.
    if (!fs::is_regular_file(file, ec)) throw ContentError(where + ": no file " + std::string(*path));
    sources.push_back(SceneFileSource(file, contentDir));
  }
  return sources;
}

}  // namespace engine
