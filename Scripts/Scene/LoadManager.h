#pragma once
// LoadManager: the application's scene loader. LoadSceneAsync loads a scene by build index in the
// background with its activation held, raises SceneLoading every frame while it loads and SceneLoaded
// once it is ready (done, or waiting only for its activation).
//
// It also keeps the activation gate of that load: ActivateSceneWhenReady releases the held activation
// as soon as the load is ready, whichever of the two comes last. The gate lives here, with the
// application scope, so that a load that becomes ready after the loading screen has faded out and gone
// still activates, in the frame it is reported ready.
//
// The routine ends silently when the scope's token fires or the manager is destroyed.
#include <memory>

#include "Engine/Async/Task.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/SceneManager.h"

namespace Scripts::Scene {

class LoadManager {
 public:
  using Operation = std::shared_ptr<engine::AsyncOperation>;

  explicit LoadManager(engine::CancellationToken cancellationToken);
  ~LoadManager();
  LoadManager(const LoadManager&) = delete;
  LoadManager& operator=(const LoadManager&) = delete;

  engine::Event<const Operation&> SceneLoading;
  engine::Event<const Operation&> SceneLoaded;

  // Starts the engine's load at once and opens a new, closed gate. Each frame until the load is ready:
  // SceneLoading, then one frame's wait. When ready: with autoActivate (or the gate already opened)
  // the activation is released; then SceneLoaded. A load the engine refuses (an index outside the build
  // list) ends the routine without either event; the engine has logged why.
  // Forget the task, or await it (a cancelled routine then raises OperationCanceledException).
  engine::Task<void> LoadSceneAsync(int index, bool autoActivate);

  // Opens the gate of the latest load: its activation is released now when it is ready, else as soon as
  // the routine finds it ready.
  void ActivateSceneWhenReady();

  // The latest load; null before the first.
  const Operation& CurrentOperation() const { return _operation; }
  bool IsReady() const { return _ready; }

  // What the engine shows for a load that waits only for its activation: progress 0.9, which its
  // arithmetic may land a hair below.
  static bool IsReady(const engine::AsyncOperation& operation);

 private:
  engine::Task<void> Run(Operation operation, bool autoActivate, engine::CancellationToken token);

  engine::CancellationToken _cancellationToken;
  // The scope's token, and the manager's own end.
  engine::CancellationTokenSource _lifetime;
  Operation _operation;
  bool _ready = false;
  bool _activateWhenReady = false;
};

}  // namespace Scripts::Scene
