#include "Scripts/Scene/LoadManager.h"

#include "Engine/Async/FrameWait.h"

namespace Scripts::Scene {

namespace {
// Progress climbs in steps of at least 0.9 / frames, far coarser than this.
constexpr float kReadyProgress = 0.9f - 1e-4f;
}  // namespace

LoadManager::LoadManager(engine::CancellationToken cancellationToken)
    : _cancellationToken(cancellationToken),
      _lifetime(engine::CancellationTokenSource::CreateLinkedTokenSource({cancellationToken})) {}

LoadManager::~LoadManager() { _lifetime.Cancel(); }

bool LoadManager::IsReady(const engine::AsyncOperation& operation) {
  return operation.isDone() || operation.progress() >= kReadyProgress;
}

engine::Task<void> LoadManager::LoadSceneAsync(int index, bool autoActivate) {
  Operation operation = engine::SceneManager::LoadSceneAsync(index);
  operation->SetAllowSceneActivation(false);
  _operation = operation;
  _ready = false;
  _activateWhenReady = false;
  return Run(std::move(operation), autoActivate, _lifetime.Token());
}

engine::Task<void> LoadManager::Run(Operation operation, bool autoActivate, engine::CancellationToken token) {
  // Every wait carries the token: once it fires, no step below runs again, so `this` is never touched
  // after the manager is gone.
  while (!IsReady(*operation)) {
    if (operation->failed()) co_return;
    SceneLoading.Invoke(operation);
    co_await engine::NextFrame(token);
  }
  if (operation != _operation) co_return;  // a newer load took over the gate
  _ready = true;
  if (autoActivate || _activateWhenReady) operation->SetAllowSceneActivation(true);
  SceneLoaded.Invoke(operation);
}

void LoadManager::ActivateSceneWhenReady() {
  _activateWhenReady = true;
  if (_ready && _operation) _operation->SetAllowSceneActivation(true);
}

}  // namespace Scripts::Scene
