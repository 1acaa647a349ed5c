/*
 * Runs the level loop as a chain of states, each of which hands over to the next. Init and
 * LevelLoad start a detached routine and return from Enter at once; the routine changes the state
 * when its waits are over. LevelStart passes straight on to LevelPlay, which stays until
 * FinishLevel is called, and LevelWin leads back to LevelLoad. The routines hold the manager
 * through a Ref, because it may be destroyed during a wait.
 */
#include "ZorrelCommons/Runtime/LevelFlow/SLevelManagerAbstract.h"

#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include "Engine/Async/FrameWait.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Ref.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "ZorrelCommons/Runtime/LevelFlow/ModelSplashscreen.h"
#include "ZorrelCommons/Runtime/LevelFlow/ServiceLevelManager.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::LevelFlow {

using engine::Ref;
using ZorrelCore::DependencyManagement::Locator;

namespace {

// Looked up anew on every use: the splash may come and go with scenes.
ModelSplashscreen* Splash() { return Locator::Resolve<ModelSplashscreen>(); }

engine::Task<void> ShowSplash() {
  ModelSplashscreen* splash = Splash();
  if (!splash) co_return;
  co_await splash->Show(ServiceLevelManager::PleaseWait);
}

// Does nothing when the manager is gone, so a routine that outlives it ends quietly.
template <class S>
void ChangeTo(const Ref<ServiceLevelManager>& manager) {
  if (ServiceLevelManager* alive = manager.Get()) alive->StateMachine().SetState(std::make_shared<S>());
}

engine::Task<void> RunInit(Ref<ServiceLevelManager> manager) {
  co_await ShowSplash();
  engine::Application::SetVSyncCount(0);
  engine::Application::SetTargetFrameRate(60);
  engine::Application::SetBackgroundLoadingPriority(engine::ThreadPriority::Low);
  ChangeTo<SLevelManagerLevelLoad>(manager);
}

engine::Task<void> LoadSteps(Ref<ServiceLevelManager> manager) {
  co_await ShowSplash();
  ServiceLevelManager* alive = manager.Get();
  if (!alive) co_return;
  // The pointer is not used after this wait; ChangeTo asks the Ref again.
  co_await alive->LoadLevel(alive->Level().Value());
  co_await engine::Delay(std::chrono::milliseconds(ServiceLevelManager::SettleMilliseconds), engine::DelayType::Unscaled);
  // Hidden only after the level has loaded and settled, and before LevelStart, so play does not
  // begin behind the splash.
  if (ModelSplashscreen* splash = Splash()) splash->Hide();
  ChangeTo<SLevelManagerLevelStart>(manager);
}

// The outer layer of the load: nobody awaits this routine, so exceptions from LoadSteps are caught
// and reported here.
engine::Task<void> RunLoad(Ref<ServiceLevelManager> manager) {
  std::string failure;
  try {
    co_await LoadSteps(manager);
  } catch (const std::exception& e) {
    failure = e.what();
  }
  if (failure.empty()) co_return;
  // The machine stays in LevelLoad, but the player is not left facing "PLEASE WAIT".
  engine::Debug::LogError("ServiceLevelManager: the level did not load: " + failure, manager.Get());
  if (ModelSplashscreen* splash = Splash()) splash->Hide();
}

}  // namespace

void SLevelManagerInit::Enter() { RunInit(Ref<ServiceLevelManager>(Subject())).Forget(); }

void SLevelManagerLevelLoad::Enter() { RunLoad(Ref<ServiceLevelManager>(Subject())).Forget(); }

void SLevelManagerLevelStart::Enter() { ChangeState<SLevelManagerLevelPlay>(); }

void SLevelManagerLevelPlay::FinishLevel() { ChangeState<SLevelManagerLevelWin>(); }

void SLevelManagerLevelWin::Enter() {
  ServiceLevelManager* manager = Subject();
  if (!manager) return;
  // Raised before the change to LevelLoad, whose routine reads Level to pick the scene: a win at
  // Level 4 stores 5 and loads the scene for 5.
  manager->Level().SetValue(manager->Level().Value() + 1);
  engine::PlayerPrefs::Save();
  ChangeState<SLevelManagerLevelLoad>();
}

}  // namespace ZorrelCommons::Runtime::LevelFlow
