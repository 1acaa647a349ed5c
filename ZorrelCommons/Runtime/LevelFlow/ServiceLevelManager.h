#pragma once
// ServiceLevelManager: the framework's level loop. Levels are the scenes of the build list after the
// loader scene (loaderIndex); Level, the zero-based count of won levels stored under "Level", picks
// the scene loaderIndex + 1 + Level mod LevelCount, so play wraps to the first level after the last.
//
// A five-state machine drives it: Init (splash, frame settings) -> LevelLoad (splash, load the scene,
// hide the splash) -> LevelStart -> LevelPlay; FinishLevel during LevelPlay goes to LevelWin, which
// counts the level, flushes the store and loads the next. FinishLevel in any other state does
// nothing, so repeated triggers while a level loads are ignored.
//
// A load that fails is logged as an error and the splash is hidden; the machine stays in LevelLoad.
// A build list with no scene after the loader fails the content check (and, if built by hand, the
// load), rather than dividing by zero.
//
// Attaches to its locator slot when its object is created and never detaches.
#include <string>

#include "Engine/Async/Task.h"
#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/LevelFlow/SLevelManagerAbstract.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/StateMachine/FSM.h"

namespace ZorrelCommons::Runtime::LevelFlow {

class ServiceLevelManager : public engine::Behaviour {
 public:
  using Machine = ZorrelCore::StateMachine::FSM<ServiceLevelManager, SLevelManagerAbstract>;

  static constexpr const char* LevelKey = "Level";
  static constexpr const char* PleaseWait = "PLEASE WAIT";
  static constexpr int PollMilliseconds = 100;
  static constexpr int SettleMilliseconds = 1000;

  int loaderIndex = 0;

  template <class V>
  void Fields(V& v) {
    v("loaderIndex", loaderIndex);
  }

  ZorrelCore::MVVM::ObservableData<int>& Level() { return _level; }
  int LevelCount() const;
  // The build index that level loads.
  int LevelBuildIndex(int level) const;

  engine::Task<void> LoadLevel(int level);
  engine::Task<void> Unload();
  // Throws "FSM not initialized" before the manager has woken.
  void FinishLevel();
  Machine& StateMachine() { return _fsm; }

  std::string Validate() const;
  void Awake() override;

 private:
  Machine _fsm;
  ZorrelCore::MVVM::ObservableData<int> _level{0};
};

}  // namespace ZorrelCommons::Runtime::LevelFlow
