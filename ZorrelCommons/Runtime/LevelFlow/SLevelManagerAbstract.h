#pragma once
// The level manager's states. They hold nothing; each change makes a fresh state object. Init and
// LevelLoad start an asynchronous routine on entry (waits in real time on the frame loop).
#include "ZorrelCommons/Runtime/ZorrelCore/StateMachine/AState.h"

namespace ZorrelCommons::Runtime::LevelFlow {

class ServiceLevelManager;

class SLevelManagerAbstract : public ZorrelCore::StateMachine::AState<ServiceLevelManager, SLevelManagerAbstract> {
 public:
  virtual void FinishLevel() {}
};

class SLevelManagerInit : public SLevelManagerAbstract {
 public:
  void Enter() override;
};

class SLevelManagerLevelLoad : public SLevelManagerAbstract {
 public:
  void Enter() override;
};

class SLevelManagerLevelStart : public SLevelManagerAbstract {
 public:
  void Enter() override;
};

class SLevelManagerLevelPlay : public SLevelManagerAbstract {
 public:
  void FinishLevel() override;
};

class SLevelManagerLevelWin : public SLevelManagerAbstract {
 public:
  void Enter() override;
};

}  // namespace ZorrelCommons::Runtime::LevelFlow
