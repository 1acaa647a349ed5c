/*
 * Exercises the state machine with states that write their Enter and Exit calls into a log held by
 * their subject. The subject owns the machine, the machine holds the current state by shared
 * pointer, and a state reaches back to its subject and can ask for the next state. The exact order
 * of log entries is what most of these tests compare, including a change made from inside Enter.
 * The rest cover use before Init and states or machines that outlive what they refer to.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/ZorrelCore/StateMachine/AState.h"
#include "ZorrelCommons/Runtime/ZorrelCore/StateMachine/FSM.h"

namespace ZorrelCommons::Runtime::ZorrelCore::StateMachine {
namespace {

// Declared ahead because DoorState names Door as its subject type while Door contains a machine of
// DoorState. The bodies that read Door's log therefore come after its full definition.
struct Door;

class DoorState : public AState<Door, DoorState> {
 public:
  virtual std::string Name() const = 0;
  void Enter() override;
  void Exit() override;
};

struct Door {
  FSM<Door, DoorState> fsm;
  std::vector<std::string> log;
  bool closedLeadsToLocked = false;
};

void DoorState::Enter() { Subject()->log.push_back(Name() + ".Enter"); }
void DoorState::Exit() { Subject()->log.push_back(Name() + ".Exit"); }

class Open : public DoorState {
 public:
  std::string Name() const override { return "Open"; }
};

class Locked : public DoorState {
 public:
  std::string Name() const override { return "Locked"; }
};

// Can switch to Locked from within its own Enter. The line logged after ChangeState shows that the
// replaced state still runs to the end of Enter and can still reach its subject.
class Closed : public DoorState {
 public:
  std::string Name() const override { return "Closed"; }
  void Enter() override {
    DoorState::Enter();
    if (Subject()->closedLeadsToLocked) ChangeState<Locked>();
    Subject()->log.push_back("Closed.Enter returns");
  }
};

TEST(FSMTest, InitEntersTheFirstStateAndAChangeExitsBeforeEntering) {
  Door door;
  door.fsm.Init(&door, std::make_shared<Open>());
  // Init has no earlier state to leave, so the log starts with an Enter alone.
  EXPECT_EQ(door.log, std::vector<std::string>{"Open.Enter"});
  EXPECT_EQ(door.fsm.Subject(), &door);

  door.fsm.State()->ChangeState<Closed>();

  EXPECT_EQ(door.log, (std::vector<std::string>{"Open.Enter", "Open.Exit", "Closed.Enter", "Closed.Enter returns"}));
  EXPECT_EQ(door.fsm.State()->Name(), "Closed");
}

TEST(FSMTest, ChangeInsideEnterRunsNestedAndTheNewestStateWins) {
  Door door;
  door.closedLeadsToLocked = true;
  door.fsm.Init(&door, std::make_shared<Open>());
  door.log.clear();

  door.fsm.SetState(std::make_shared<Closed>());

  // The nested change is complete, Closed.Exit and Locked.Enter, before Closed.Enter returns. The
  // outer SetState must not store Closed again afterwards, or the machine would end in a state
  // that has already exited.
  EXPECT_EQ(door.log, (std::vector<std::string>{"Open.Exit", "Closed.Enter", "Closed.Exit", "Locked.Enter",
                                                "Closed.Enter returns"}));
  EXPECT_EQ(door.fsm.State()->Name(), "Locked");
}

TEST(FSMTest, EachChangeByTypeMakesAFreshState) {
  Door door;
  door.fsm.Init(&door, std::make_shared<Open>());
  door.fsm.State()->ChangeState<Closed>();
  // Holding the old state keeps its address in use, so the new object can't get the same address
  // and the pointer comparison below is reliable.
  std::shared_ptr<DoorState> first = door.fsm.State();
  first->ChangeState<Closed>();

  EXPECT_NE(door.fsm.State(), first);
  EXPECT_EQ(door.fsm.State()->Name(), "Closed");
}

TEST(FSMTest, ReadingTheStateBeforeInitFails) {
  Door door;
  try {
    (void)door.fsm.State();
    FAIL() << "expected an error";
  } catch (const engine::EngineError& e) {
    EXPECT_STREQ(e.what(), "FSM not initialized");
  }
  // Checks the exception type alone; the machine is still uninitialized here, and the state passed
  // is null as well.
  EXPECT_THROW(door.fsm.SetState(nullptr), engine::EngineError);
}

TEST(FSMTest, StateThatOutlivesItsMachineChangesNothing) {
  engine::LogCapture log;
  // Declared outside the block so that the state survives the door and its machine.
  std::shared_ptr<DoorState> kept;
  {
    Door door;
    door.fsm.Init(&door, std::make_shared<Open>());
    kept = door.fsm.State();
  }
  EXPECT_EQ(kept->Subject(), nullptr);
  // With the machine gone the request is logged as an error; it neither throws nor touches the
  // dead door.
  kept->ChangeState(std::make_shared<Locked>());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "AState.ChangeState: the state machine is gone"));
}

// A subject that is a scene object is held by handle.
class Turret : public engine::Behaviour {};
// Needs no overrides, so Enter and Exit are optional for a state.
class TurretState : public AState<Turret, TurretState> {};

TEST(FSMTest, DestroyedSceneSubjectReadsAsNone) {
  engine::World world;
  Turret* turret = engine::GameObject::Create("Turret")->AddComponent<Turret>();
  FSM<Turret, TurretState> fsm;
  fsm.Init(turret, std::make_shared<TurretState>());
  EXPECT_EQ(fsm.State()->Subject(), turret);

  engine::Object::DestroyImmediate(turret->gameObject());

  // turret itself now dangles, but the machine and its state both report null, so a state can test
  // its subject before using it.
  EXPECT_EQ(fsm.Subject(), nullptr);
  EXPECT_EQ(fsm.State()->Subject(), nullptr);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::StateMachine
