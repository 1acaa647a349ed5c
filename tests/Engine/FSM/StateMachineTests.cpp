/*
 * Tests a state machine by letting its states write entries, runs and exits into one shared log
 * and comparing that log with the exact expected order. The fixture adds three states and a
 * stateChanged subscriber that writes to the same log, so callbacks and notifications can be
 * ordered against one another. Flags in the owner feed many of the transition conditions, so a
 * test can decide just before Run() which of them hold. Where the first switch is mere setup, the
 * log is usually cleared after it. A last table checks the error messages for misuse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/FSM/StateMachine.h"

namespace engine {
namespace {

// Shared by the states, which append to the log, and by the conditions, which read the flags. The
// flags start false, so a transition tied to one stays quiet until the test raises it.
struct Owner {
  std::vector<std::string> log;
  bool toB = false;
  bool toC = false;
  bool anyToA = false;
  bool anyToC = false;
};

// Keeps a reference to the owner, so the owner must outlive the state.
class Recording : public IState<Owner> {
 public:
  Recording(Owner& owner, std::string name) : _owner(owner), _name(std::move(name)) {}
  void OnEnter() override { _owner.log.push_back("enter " + _name); }
  void OnRun() override { _owner.log.push_back("run " + _name); }
  void OnExit() override { _owner.log.push_back("exit " + _name); }
  // Can hand out a mutable Owner from a const method because constness of the state does not reach
  // through a reference member.
  Owner& Initializer() const override { return _owner; }

 private:
  Owner& _owner;
  std::string _name;
};
// One type per letter, since the machine finds its states by type. The names also appear in the
// error texts checked at the end.
struct A : Recording {
  explicit A(Owner& o) : Recording(o, "A") {}
};
struct B : Recording {
  explicit B(Owner& o) : Recording(o, "B") {}
};
struct C : Recording {
  explicit C(Owner& o) : Recording(o, "C") {}
};

// A state that only has an entry, like most of the game's.
class EntryOnly : public IState<Owner> {
 public:
  explicit EntryOnly(Owner& owner) : _owner(owner) {}
  // OnRun and OnExit are left to the base class, which must accept being called for them without
  // any override here.
  void OnEnter() override { _owner.log.push_back("enter EntryOnly"); }
  Owner& Initializer() const override { return _owner; }

 private:
  Owner& _owner;
};

using Log = std::vector<std::string>;

class StateMachineTest : public ::testing::Test {
 protected:
  StateMachineTest() {
    machine.AddState<A>(owner);
    machine.AddState<B>(owner);
    machine.AddState<C>(owner);
    // The subscriber gets the base type, so it tells the states apart by address. Whatever is
    // neither A nor B is logged as C.
    machine.stateChanged().Subscribe([this](IState<Owner>& s) {
      owner.log.push_back(std::string("changed ") + (&s == &machine.GetState<A>()   ? "A"
                                                      : &s == &machine.GetState<B>() ? "B"
                                                                                     : "C"));
    });
  }
  // Declared before the machine so that it is built first and destroyed last: the states inside
  // the machine refer to it.
  Owner owner;
  StateMachine<Owner> machine;
};

TEST_F(StateMachineTest, FirstSwitchEntersAtOnceWithNothingToExit) {
  EXPECT_EQ(machine.CurrentState(), nullptr);
  EXPECT_FALSE(machine.IsInState<A>());
  machine.SetState<A>();
  // The notification comes after the entry, so a subscriber sees a state that has already been
  // entered.
  EXPECT_EQ(owner.log, (Log{"enter A", "changed A"}));
  EXPECT_TRUE(machine.IsInState<A>());
  EXPECT_EQ(machine.CurrentState(), &machine.GetState<A>());
}

TEST_F(StateMachineTest, SwitchExitsTheCurrentBeforeEnteringTheNext) {
  machine.SetState<A>();
  owner.log.clear();
  machine.SetState<B>();
  EXPECT_EQ(owner.log, (Log{"exit A", "enter B", "changed B"}));
  EXPECT_TRUE(machine.IsInState<B>());
  EXPECT_FALSE(machine.IsInState<A>());
}

// An explicit switch to the current state is a full restart. A transition to the current state
// behaves differently and is ignored, as later tests show.
TEST_F(StateMachineTest, SwitchingToTheCurrentStateExitsAndReentersIt) {
  machine.SetState<A>();
  owner.log.clear();
  machine.SetState<A>();
  EXPECT_EQ(owner.log, (Log{"exit A", "enter A", "changed A"}));
}

TEST_F(StateMachineTest, TypedAccessReturnsTheAddedState) {
  B& b = machine.GetState<B>();
  EXPECT_EQ(&b.Initializer(), &owner);
  // A fresh machine holds no states, so the lookup has to throw rather than return a reference to
  // nothing.
  EXPECT_THROW(StateMachine<Owner>{}.GetState<A>(), EngineError);
}

TEST_F(StateMachineTest, RunWithoutTransitionsOnlyRunsTheCurrentState) {
  machine.Run();  // nothing current yet
  EXPECT_TRUE(owner.log.empty());
  machine.SetState<A>();
  owner.log.clear();
  machine.Run();
  EXPECT_EQ(owner.log, (Log{"run A"}));
}

TEST_F(StateMachineTest, TransitionSwitchesThenRunsTheNewState) {
  machine.AddTransition<A, B>([this] { return owner.toB; });
  machine.SetState<A>();
  // The flag is still false, so this run stays in A and shows that adding a transition does not
  // trigger it.
  machine.Run();
  owner.log.clear();
  owner.toB = true;
  machine.Run();
  // The switch and the new state's run happen within one Run(), and A is not run in the frame it
  // is left.
  EXPECT_EQ(owner.log, (Log{"exit A", "enter B", "changed B", "run B"}));
  // B has no transition of its own, so it stays.
  owner.log.clear();
  machine.Run();
  EXPECT_EQ(owner.log, (Log{"run B"}));
}

TEST_F(StateMachineTest, OnlyTheCurrentStatesOwnTransitionsAreTested) {
  machine.AddTransition<B, C>([this] { return owner.toC; });
  machine.SetState<A>();
  // The condition holds, but its transition starts from B while A is current.
  owner.toC = true;
  owner.log.clear();
  machine.Run();
  EXPECT_EQ(owner.log, (Log{"run A"}));
}

// Both conditions hold, so the order of adding decides: A to B was added first and C is never
// reached.
TEST_F(StateMachineTest, FirstTrueTransitionWinsInInsertionOrder) {
  machine.AddTransition<A, B>([this] { return owner.toB; });
  machine.AddTransition<A, C>([this] { return owner.toC; });
  machine.SetState<A>();
  owner.toB = owner.toC = true;
  machine.Run();
  EXPECT_TRUE(machine.IsInState<B>());
}

TEST_F(StateMachineTest, AnyTransitionsAreTestedBeforeTheStatesOwn) {
  machine.AddTransition<A, B>([this] { return owner.toB; });
  // Added after the transition from A and still tested first, so the order of adding counts within
  // a group and not between the two.
  machine.AddAnyTransition<C>([this] { return owner.anyToC; });
  machine.SetState<A>();
  owner.toB = owner.anyToC = true;
  owner.log.clear();
  machine.Run();
  EXPECT_EQ(owner.log, (Log{"exit A", "enter C", "changed C", "run C"}));
}

TEST_F(StateMachineTest, AnyTransitionAppliesBeforeAnyStateIsSet) {
  // With no current state there is nothing to exit, and the log starts with the entry of B.
  machine.AddAnyTransition<B>([] { return true; });
  machine.Run();
  EXPECT_EQ(owner.log, (Log{"enter B", "changed B", "run B"}));
}

TEST_F(StateMachineTest, TransitionToTheCurrentStateDoesNothingAndEndsTheTests) {
  // The any-transition to A holds while in A: no re-entry, and the own transition to B is not tried.
  int ownTested = 0;
  machine.AddAnyTransition<A>([this] { return owner.anyToA; });
  machine.AddTransition<A, B>([&] {
    ++ownTested;
    return true;
  });
  machine.SetState<A>();
  owner.anyToA = true;
  owner.log.clear();
  machine.Run();
  EXPECT_EQ(owner.log, (Log{"run A"}));
  // Counted from the start of the test, so this also shows that SetState() does not evaluate
  // conditions.
  EXPECT_EQ(ownTested, 0);
  EXPECT_TRUE(machine.IsInState<A>());
}

TEST_F(StateMachineTest, OwnTransitionToItselfDoesNothing) {
  // This one is true and comes first, so it ends the search: A is neither re-entered nor left for
  // B, although the second condition holds too.
  machine.AddTransition<A, A>([] { return true; });
  machine.AddTransition<A, B>([] { return true; });
  machine.SetState<A>();
  owner.log.clear();
  machine.Run();
  EXPECT_EQ(owner.log, (Log{"run A"}));
}

TEST_F(StateMachineTest, DisabledTransitionsAreNotTested) {
  int tested = 0;
  machine.AddAnyTransition<B>([&] {
    ++tested;
    return true;
  });
  machine.SetTransitionsEnabled(false);
  EXPECT_FALSE(machine.transitionsEnabled());
  machine.SetState<A>();
  owner.log.clear();
  machine.Run();
  EXPECT_EQ(owner.log, (Log{"run A"}));
  // Disabled means the conditions are not even called, which matters when a condition has side
  // effects.
  EXPECT_EQ(tested, 0);
  // Explicit switches still work with transitions off.
  machine.SetState<C>();
  EXPECT_TRUE(machine.IsInState<C>());
  machine.SetTransitionsEnabled(true);
  machine.Run();
  EXPECT_TRUE(machine.IsInState<B>());
}

// The inner switch completes while the outer SetState() is still inside OnEnter(). Bounce already
// counts as current then, hence its exit before A is entered. When control returns, the outer
// switch must not announce Bounce, because A has replaced it.
TEST_F(StateMachineTest, SwitchFromInsideAnEntryReportsOnlyTheLaterState) {
  StateMachine<Owner> chained;
  struct Bounce : IState<Owner> {
    Bounce(Owner& o, StateMachine<Owner>& m) : owner(o), machine(m) {}
    void OnEnter() override {
      owner.log.push_back("enter Bounce");
      machine.SetState<A>();
    }
    void OnExit() override { owner.log.push_back("exit Bounce"); }
    Owner& Initializer() const override { return owner; }
    Owner& owner;
    StateMachine<Owner>& machine;
  };
  // The machine is passed to a state it holds, so that the state can switch it from within its own
  // entry.
  chained.AddState<Bounce>(owner, chained);
  chained.AddState<A>(owner);
  chained.stateChanged().Subscribe([&](IState<Owner>& s) {
    owner.log.push_back(&s == &chained.GetState<A>() ? "changed A" : "changed Bounce");
  });
  chained.SetState<Bounce>();
  EXPECT_EQ(owner.log, (Log{"enter Bounce", "exit Bounce", "enter A", "changed A"}));
  EXPECT_TRUE(chained.IsInState<A>());
}

TEST_F(StateMachineTest, StatesWithOnlyAnEntryNeedNothingElse) {
  StateMachine<Owner> m;
  m.AddState<EntryOnly>(owner);
  // The other way to add a state: the caller builds it and hands over ownership.
  m.AddState(std::make_unique<A>(owner));
  m.SetState<EntryOnly>();
  m.Run();
  m.SetState<A>();
  EXPECT_EQ(owner.log, (Log{"enter EntryOnly", "enter A"}));
}

TEST(StateMachineErrors, MisuseNamesTheStateType) {
  Owner owner;
  StateMachine<Owner> m;
  m.AddState<A>(owner);
  struct Case {
    // Labels the failing row in the test output.
    const char* what;
    std::function<void()> call;
    // A part of the message is enough, so some rows leave out the machine's prefix.
    const char* expected;
  };
  const Case cases[] = {
      {"added twice", [&] { m.AddState<A>(owner); }, "StateMachine<Owner>: state A is already added"},
      {"switch to unknown", [&] { m.SetState<B>(); }, "StateMachine<Owner>: no state B"},
      {"transition from unknown", [&] { m.AddTransition<B, A>([] { return true; }); }, "no state B"},
      {"transition to unknown", [&] { m.AddAnyTransition<C>([] { return true; }); }, "no state C"},
      {"empty condition", [&] { m.AddAnyTransition<A>(nullptr); }, "has no condition"},
      {"null state", [&] { m.AddState(std::unique_ptr<B>()); }, "the state is null"},
  };
  // The rows share one machine in which A alone was added, so B and C are unknown to it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      c.call();
      // Records the failure without leaving the loop, so the remaining rows are still checked.
      ADD_FAILURE() << "no error";
    } catch (const EngineError& e) {
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  // The failed switch to B must leave the machine without a current state.
  EXPECT_EQ(m.CurrentState(), nullptr);
}

}  // namespace
}  // namespace engine
