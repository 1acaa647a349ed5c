/*
 * Maps a growing level counter onto the scenes of the build list and loads them. LoadLevel works
 * out the build index first and then leaves the work to free coroutines that take plain numbers,
 * so they do not touch the manager across a scene change. Awake prepares the counter and then
 * starts the state machine, which calls back into LoadLevel.
 */
#include "ZorrelCommons/Runtime/LevelFlow/ServiceLevelManager.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "Engine/Async/FrameWait.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableUtils.h"

namespace ZorrelCommons::Runtime::LevelFlow {

using ZorrelCore::DependencyManagement::Locator;

namespace {

std::string NoLevelsText(int loaderIndex) {
  return "no level scene follows the loader scene (build index " + std::to_string(loaderIndex) + ") in the build list";
}

// Loads a scene in place of every loaded one, then lets it settle for a second of real time.
engine::Task<void> LoadAndSettle(int buildIndex) {
  std::shared_ptr<engine::AsyncOperation> op = engine::SceneManager::LoadSceneAsync(buildIndex);
  while (!op->isDone()) {
    // Tested before each wait, so an operation that reports failure without being done ends the
    // loop with an exception.
    if (op->failed())
      throw engine::EngineError("loading build index " + std::to_string(buildIndex) + " failed: " + op->error());
    co_await engine::Delay(std::chrono::milliseconds(ServiceLevelManager::PollMilliseconds), engine::DelayType::Unscaled);
  }
  co_await engine::Delay(std::chrono::milliseconds(ServiceLevelManager::SettleMilliseconds), engine::DelayType::Unscaled);
}

engine::Task<void> LoadLevelOf(int loaderIndex, int target) {
  const engine::Scene* active = engine::SceneManager::GetActiveScene();
  // With no active scene the index is -1, which matches no valid build index, so the loader scene
  // is loaded first.
  const int activeIndex = active ? active->buildIndex() : -1;
  // A target that is already active is left as it is, with no load and no settling time.
  if (activeIndex == target) co_return;
  // A level scene is left for the loader scene first.
  if (activeIndex != loaderIndex) co_await LoadAndSettle(loaderIndex);
  co_await LoadAndSettle(target);
}

}  // namespace

// With 5 scenes and loaderIndex 0 this gives 5 - 0 - 1 = 4 levels.
int ServiceLevelManager::LevelCount() const {
  return engine::SceneManager::sceneCountInBuildSettings() - loaderIndex - 1;
}

int ServiceLevelManager::LevelBuildIndex(int level) const {
  const int count = LevelCount();
  if (count <= 0) throw engine::EngineError("ServiceLevelManager: " + NoLevelsText(loaderIndex));
  // With 4 levels and loaderIndex 0, level 3 gives index 4 and level 4 wraps to index 1. A
  // negative level counts as 0, since its remainder could be negative and point at or before the
  // loader.
  return loaderIndex + std::max(level, 0) % count + 1;
}

// The index is computed during the call, so an empty level list throws here and not from the
// returned task.
engine::Task<void> ServiceLevelManager::LoadLevel(int level) {
  return LoadLevelOf(loaderIndex, LevelBuildIndex(level));
}

engine::Task<void> ServiceLevelManager::Unload() { return LoadAndSettle(loaderIndex); }

void ServiceLevelManager::FinishLevel() { _fsm.State()->FinishLevel(); }

std::string ServiceLevelManager::Validate() const {
  if (loaderIndex < 0) return "field 'loaderIndex': must not be negative";
  if (LevelCount() <= 0) return NoLevelsText(loaderIndex);
  return {};
}

void ServiceLevelManager::Awake() {
  Locator::Single<ServiceLevelManager>().Attach(this);
  ZorrelCore::MVVM::ObservableUtils::ConnectPref(_level, LevelKey, 0);
  // The counter only grows from 0; a negative stored one is a damaged record.
  if (_level.Value() < 0) _level.SetValue(0);
  // Started last, because the routines it sets off read Level, which must already hold the stored
  // value.
  _fsm.Init(this, std::make_shared<SLevelManagerInit>());
}

}  // namespace ZorrelCommons::Runtime::LevelFlow
