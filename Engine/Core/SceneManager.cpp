/*
 * Loads scenes from a process-wide build list, either at once or over several frames. Both ways
 * run the source's prepare step first and end in Activate, which replaces the world's scenes,
 * builds the new one and raises the events. Asynchronous loads wait in a per-world list that
 * AdvanceLoads counts down once a frame. Failures of asynchronous loads are kept as the world's
 * last error, while LoadScene throws to its caller.
 */
#include "Engine/Core/SceneManager.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace engine {
namespace {
std::vector<SceneSource>& BuildList() {
  static std::vector<SceneSource> list;
  return list;
}
int g_loadFrames = 3;

struct PendingLoads : WorldService {
  explicit PendingLoads(World&) {}
  std::vector<std::shared_ptr<AsyncOperation>> ops;
  std::string lastError;
};
void NoteFailure(const std::string& error) { World::Current().Service<PendingLoads>().lastError = error; }
struct SceneEvents : WorldService {
  explicit SceneEvents(World&) {}
  Event<Scene*, LoadSceneMode> sceneLoaded;
};
}  // namespace

Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() { return World::Current().Service<SceneEvents>().sceneLoaded; }

void SceneManager::SetBuildList(std::vector<SceneSource> scenes) { BuildList() = std::move(scenes); }
int SceneManager::sceneCountInBuildSettings() { return static_cast<int>(BuildList().size()); }
const SceneSource* SceneManager::GetSource(int buildIndex) {
  auto& list = BuildList();
  if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size())) return nullptr;
  // Points into the build list itself, so it is good only until SetBuildList replaces the list.
  return &list[static_cast<size_t>(buildIndex)];
}
// At least one frame, because progress divides by the total. Loads already started keep the count
// they copied.
void SceneManager::SetSimulatedLoadFrames(int frames) { g_loadFrames = std::max(1, frames); }

std::string SceneManager::lastLoadError() {
  World* world = World::CurrentOrNull();
  auto* loads = world ? world->FindService<PendingLoads>() : nullptr;
  return loads ? loads->lastError : std::string();
}

Scene* SceneManager::GetActiveScene() { return World::Current().activeScene(); }

// An unknown index or a throwing prepare leaves the running scene alone. A throwing build comes
// after the old scenes were replaced, so the caller gets the exception with the new scene emptied.
Scene* SceneManager::LoadScene(int buildIndex) {
  const SceneSource* src = GetSource(buildIndex);
  if (!src) throw EngineError("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
  AsyncOperation op;
  op._buildIndex = buildIndex;
  op._name = src->name;
  op._build = src->prepare ? src->prepare() : std::function<void(Scene&)>{};
  return Activate(World::Current(), op);
}

// A load that fails here is returned without being queued: progress stays 0 and isDone stays
// false, so failed() is what tells the caller.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  auto op = std::make_shared<AsyncOperation>();
  op->_buildIndex = buildIndex;
  if (mode != LoadSceneMode::Single) {
    op->_error = "Only single-mode scene loads are supported";
    NoteFailure(op->_error);
    Debug::LogError(op->_error);
    return op;
  }
  const SceneSource* src = GetSource(buildIndex);
  if (!src) {
    op->_error = "Scene with build index " + std::to_string(buildIndex) + " is not in the build list";
    NoteFailure(op->_error);
    Debug::LogError(op->_error);
    return op;
  }
  op->_name = src->name;
  try {
    op->_build = src->prepare ? src->prepare() : std::function<void(Scene&)>{};
  } catch (const std::exception& e) {
    op->_error = e.what();
    NoteFailure(op->_error);
    Debug::LogError(std::string("Loading scene '") + src->name + "' failed: " + e.what());
    return op;
  }
  op->_framesTotal = g_loadFrames;
  op->_framesLeft = g_loadFrames;
  World::Current().Service<PendingLoads>().ops.push_back(op);
  return op;
}

void SceneManager::AdvanceLoads(World& world) {
  auto* loads = world.FindService<PendingLoads>();
  if (!loads || loads->ops.empty()) return;
  // One switch per frame: the oldest load that is ready and allowed.
  for (size_t i = 0; i < loads->ops.size(); ++i) {
    auto op = loads->ops[i];
    // With 3 frames, successive calls give progress 0.3, 0.6 and 0.9. The loop below runs in the
    // same call, so an allowed load switches on the frame it reaches 0.9.
    if (op->_framesLeft > 0) {
      op->_framesLeft--;
      // Ready reads exactly 0.9, so a caller's `progress() >= 0.9f` holds however many frames the load takes.
      op->_progress = op->_framesLeft == 0 ? 0.9f
                                           : 0.9f * static_cast<float>(op->_framesTotal - op->_framesLeft) /
                                                 static_cast<float>(op->_framesTotal);
    }
  }
  for (size_t i = 0; i < loads->ops.size(); ++i) {
    auto op = loads->ops[i];
    if (op->_framesLeft > 0 || !op->_allow) continue;
    // Taken off the list before activation, so a load that throws is not tried again and handlers
    // may queue new loads. The local shared_ptr keeps the operation alive meanwhile.
    loads->ops.erase(loads->ops.begin() + static_cast<std::ptrdiff_t>(i));
    try {
      Activate(world, *op);
    } catch (const std::exception& e) {
      op->_error = e.what();
      NoteFailure(op->_error);
      Debug::LogError(std::string("Activating scene '") + op->_name + "' failed: " + e.what());
    }
    break;
  }
}

Scene* SceneManager::Activate(World& world, AsyncOperation& op) {
  Scene* scene = world.ReplaceScenes(op._name, op._buildIndex);
  if (op._build) {
    // Holds back waking the new objects until the scene is fully built. Both the normal and the
    // throwing path must end the batch.
    world.BeginActivationBatch();
    try {
      op._build(*scene);
    } catch (...) {
      // Nothing of a half-built scene may run: drop it before the batch wakes anything.
      std::vector<Ref<GameObject>> made;
      // Collected as Refs first, so the loop doesn't depend on the root list while objects die,
      // and a root already destroyed along with another one is skipped.
      for (GameObject* go : scene->GetRootGameObjects()) made.emplace_back(go);
      for (auto& r : made)
        if (r) Object::DestroyImmediate(r.Get());
      world.EndActivationBatch();
      throw;
    }
    world.EndActivationBatch();
  }
  // State is final before any handler runs: `completed` handlers already see isDone true, and they
  // run before those of sceneLoaded.
  op._progress = 1.0f;
  op._done = true;
  op._completed.Invoke(op);
  sceneLoaded().Invoke(scene, LoadSceneMode::Single);
  return scene;
}

}  // namespace engine
