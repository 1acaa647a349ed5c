#pragma once
// Scenes by build index, loaded in single mode.
//
// A scene source prepares its content when the load starts (so a malformed file is reported before the
// running scene is touched) and builds it at activation. An asynchronous load takes loadFrames frames
// (see SetSimulatedLoadFrames; 3 by default) during which progress climbs towards 0.9; at 0.9 the scene is
// ready, and with allowSceneActivation held it stays there. Once allowed, the switch happens at the end of
// that frame: every object not kept by DontDestroyOnLoad is destroyed, the new scene is built and made
// active, progress becomes 1 and isDone true, then `completed` and SceneManager::sceneLoaded are raised.
// A prepare that throws fails the load before anything changes. A build step that throws (it should
// not: prepare checks the content) leaves the new scene empty rather than half built, and is logged.
// The build list and the simulated load frames are process settings; pending loads belong to the world.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"

namespace engine {

class Scene;

enum class LoadSceneMode { Single = 0, Additive = 1 };

struct SceneSource {
  std::string name;
  // Reads and checks the scene; returns the step that builds it into the (new, active) scene.
  // Throws on malformed content with a message naming the file, object and field.
  std::function<std::function<void(Scene&)>()> prepare;
};

class AsyncOperation {
 public:
  float progress() const { return _progress; }
  bool isDone() const { return _done; }
  bool allowSceneActivation() const { return _allow; }
  void SetAllowSceneActivation(bool allow) { _allow = allow; }
  bool failed() const { return !_error.empty(); }
  const std::string& error() const { return _error; }
  int buildIndex() const { return _buildIndex; }
  Event<AsyncOperation&>& completed() { return _completed; }

 private:
  friend class SceneManager;
  int _buildIndex = -1;
  int _framesLeft = 0;
  int _framesTotal = 1;
  float _progress = 0;
  bool _allow = true;
  bool _done = false;
  std::string _error;
  std::function<void(Scene&)> _build;
  std::string _name;
  Event<AsyncOperation&> _completed;
};

class SceneManager {
 public:
  static void SetBuildList(std::vector<SceneSource> scenes);
  static int sceneCountInBuildSettings();
  static const SceneSource* GetSource(int buildIndex);
  static void SetSimulatedLoadFrames(int frames);

  static Scene* GetActiveScene();
  // The error of the latest scene load of the current world that failed; empty when none did.
  static std::string lastLoadError();
  // Loads at once (prepare, destroy the old scenes, build). Throws on malformed content.
  static Scene* LoadScene(int buildIndex);
  // A failed prepare gives an operation with failed() set and the error logged; nothing is switched.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

  // Raised after a scene is built and active; each world has its own, so handlers die with it.
  static Event<Scene*, LoadSceneMode>& sceneLoaded();

  // Called by the world once per frame.
  static void AdvanceLoads(World& world);

 private:
  static Scene* Activate(World& world, AsyncOperation& op);
};

}  // namespace engine
