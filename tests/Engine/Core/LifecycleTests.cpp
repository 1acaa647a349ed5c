/*
 * Fixes the order in which a World calls Awake, OnEnable, Start, the per-frame calls, OnDisable
 * and OnDestroy. Most of it is a table: a case's script acts before each frame, the test ticks the
 * world once, and the text logged by both is compared with that frame's expected string. Separate
 * tests after the table cover loop hooks, behaviours that override few calls, nested waking,
 * hidden scenes and world teardown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Core.h"
#include "Probe.h"

namespace engine {
namespace {

using coretest::CallLog;
using coretest::MakeProbe;
using coretest::Probe;

// One frame of 0.02 s is exactly one fixed step.
constexpr float kFrame = 0.02f;

// The length of expected sets how many frames run: three entries mean set-up plus two ticks. An
// empty entry is a claim too, that nothing was logged in that frame.
struct LifecycleCase {
  const char* name;
  // Runs before frame f (f = 0: set-up, no tick follows); what it and that frame log is expected[f].
  std::function<void(World&, CallLog&, int f)> script;
  std::vector<std::string> expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

GameObject* Obj(const std::string& name) { return GameObject::Find(name); }
// Inactive roots too, which Find skips.
GameObject* Root(const std::string& name) {
  for (GameObject* root : SceneManager::GetActiveScene()->GetRootGameObjects())
    if (root->name() == name) return root;
  return nullptr;
}
// Requires an active object of that name. Disabling the Probe alone keeps its object findable, so
// a case can enable it again through here.
Probe* P(const std::string& name) { return Obj(name)->GetComponent<Probe>(); }

const LifecycleCase kLifecycleCases[] = {
    {"MadeBeforeTheFirstFrame",
     [](World&, CallLog& log, int f) {
       if (f == 0) MakeProbe(log, "A");
     },
     {"A.Awake A.OnEnable", "A.Start A.FixedUpdate A.Update A.LateUpdate", "A.FixedUpdate A.Update A.LateUpdate"}},

    {"MadeInUpdateStartsNextFrameBeforeItsFirstUpdate",
     [](World&, CallLog& log, int f) {
       if (f == 0) {
         MakeProbe(log, "A");
         // B wakes inside A's Update but gets no LateUpdate in that frame: the per-frame calls
         // wait for Start, which comes at the beginning of the next frame.
         log.Once("A.Update", [&log] { MakeProbe(log, "B"); });
       }
     },
     {"A.Awake A.OnEnable", "A.Start A.FixedUpdate A.Update B.Awake B.OnEnable A.LateUpdate",
      "B.Start A.FixedUpdate B.FixedUpdate A.Update B.Update A.LateUpdate B.LateUpdate"}},

    {"MadeInStartStartsNextFrame",
     [](World&, CallLog& log, int f) {
       if (f == 0) {
         MakeProbe(log, "A");
         // B joins while the Start pass is running and is not picked up by it, so it also misses
         // the rest of frame 1.
         log.Once("A.Start", [&log] { MakeProbe(log, "B"); });
       }
     },
     {"A.Awake A.OnEnable", "A.Start B.Awake B.OnEnable A.FixedUpdate A.Update A.LateUpdate",
      "B.Start A.FixedUpdate B.FixedUpdate A.Update B.Update A.LateUpdate B.LateUpdate"}},

    {"DestroyedInItsUpdateGetsNothingMoreButOnDisableAndOnDestroyAtTheEnd",
     [](World&, CallLog& log, int f) {
       if (f != 0) return;
       MakeProbe(log, "A");
       MakeProbe(log, "B");
       log.Once("A.Update", [] { Object::Destroy(Obj("A")); });
     },
     {"A.Awake A.OnEnable B.Awake B.OnEnable",
      "A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update B.Update B.LateUpdate A.OnDisable A.OnDestroy",
      "B.FixedUpdate B.Update B.LateUpdate"}},

    {"DestroyedByAnEarlierUpdateIsNotUpdatedThatFrame",
     [](World&, CallLog& log, int f) {
       if (f != 0) return;
       MakeProbe(log, "A", nullptr, -1);
       MakeProbe(log, "B");
       log.Once("A.Update", [] { Object::Destroy(Obj("B")); });
     },
     {"A.Awake A.OnEnable B.Awake B.OnEnable",
      "A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update A.LateUpdate B.OnDisable B.OnDestroy",
      "A.FixedUpdate A.Update A.LateUpdate"}},

    {"ChildOfAnObjectDestroyedInUpdateIsNotUpdatedEither",
     [](World&, CallLog& log, int f) {
       if (f != 0) return;
       log.muted = {"FixedUpdate"};
       // B is not named in the destroy; it is skipped because its parent is being destroyed, and
       // the closing callbacks disable both before either gets OnDestroy.
       Probe* a = MakeProbe(log, "A", nullptr, -1);
       MakeProbe(log, "B", a->transform());
       log.Once("A.Update", [] { Object::Destroy(Obj("A")); });
     },
     {"A.Awake A.OnEnable B.Awake B.OnEnable",
      "A.Start B.Start A.Update A.OnDisable B.OnDisable A.OnDestroy B.OnDestroy", ""}},

    {"DestroyedImmediatelyInItsOwnUpdate",
     [](World&, CallLog& log, int f) {
       if (f != 0) return;
       MakeProbe(log, "A");
       MakeProbe(log, "B");
       // The callbacks run nested in A's Update while the world is going through its behaviours,
       // and the removal must not make it skip B.
       log.Once("A.Update", [] { Object::DestroyImmediate(Obj("A")); });
     },
     {"A.Awake A.OnEnable B.Awake B.OnEnable",
      "A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update A.OnDisable A.OnDestroy B.Update B.LateUpdate",
      "B.FixedUpdate B.Update B.LateUpdate"}},

    {"MadeAndDestroyedBeforeTheFirstFrameNeverStarts",
     [](World&, CallLog& log, int f) {
       if (f != 0) return;
       MakeProbe(log, "A");
       // A has woken, so it still gets OnDisable and OnDestroy at the end of frame 1, but the
       // pending destroy keeps it from Start and the updates.
       Object::Destroy(Obj("A"));
     },
     {"A.Awake A.OnEnable", "A.OnDisable A.OnDestroy", ""}},

    {"UnderAnInactiveParentAwakeWaitsForTheFirstActivation",
     [](World&, CallLog& log, int f) {
       if (f == 0) {
         GameObject* p = GameObject::Create("P");
         p->SetActive(false);
         MakeProbe(log, "C", p->transform());
       }
       // Waking happens in the call, before the tick, so Start and the updates follow in the same
       // frame.
       if (f == 2) Root("P")->SetActive(true);
     },
     {"", "", "C.Awake C.OnEnable C.Start C.FixedUpdate C.Update C.LateUpdate"}},

    {"SetActiveCascadesPreOrderAndKeepsInactiveChildrenOff",
     [](World&, CallLog& log, int f) {
       log.muted = {"FixedUpdate", "Update", "LateUpdate"};
       if (f == 0) {
         Probe* p = MakeProbe(log, "P");
         Probe* c1 = MakeProbe(log, "C1", p->transform());
         MakeProbe(log, "G", c1->transform());
         MakeProbe(log, "C2", p->transform());
         log.Take();
       }
       if (f == 1) Obj("P")->SetActive(false);
       if (f == 2) Root("P")->SetActive(true);
       if (f == 3) {
         // C1 is switched off first, so it and G log OnDisable here and are not disabled again
         // with P. When P comes back, C1 keeps its own inactive flag and G stays off below it,
         // leaving P and C2 to log OnEnable.
         Obj("C1")->SetActive(false);
         Obj("P")->SetActive(false);
         Root("P")->SetActive(true);
       }
     },
     {"",
      // Start waits until the behaviours are first active at a frame's start.
      "P.OnDisable C1.OnDisable G.OnDisable C2.OnDisable",
      "P.OnEnable C1.OnEnable G.OnEnable C2.OnEnable P.Start C1.Start G.Start C2.Start",
      "C1.OnDisable G.OnDisable P.OnDisable C2.OnDisable P.OnEnable C2.OnEnable"}},

    {"DisablingStopsUpdatesAndReEnablingDoesNotStartAgain",
     [](World&, CallLog& log, int f) {
       if (f == 0) MakeProbe(log, "A");
       if (f == 2) P("A")->SetEnabled(false);
       // Start belongs to the first enabled frame and is not repeated: frame 4 goes straight from
       // OnEnable to FixedUpdate.
       if (f == 4) P("A")->SetEnabled(true);
     },
     {"A.Awake A.OnEnable", "A.Start A.FixedUpdate A.Update A.LateUpdate", "A.OnDisable", "",
      "A.OnEnable A.FixedUpdate A.Update A.LateUpdate"}},

    {"DisabledBeforeItsFirstFrameStartsWhenEnabled",
     [](World&, CallLog& log, int f) {
       if (f == 0) {
         // Awake and OnEnable have already run inside MakeProbe; what is put off is Start, until
         // frame 2 finds the behaviour enabled.
         MakeProbe(log, "A")->SetEnabled(false);
       }
       if (f == 2) P("A")->SetEnabled(true);
     },
     {"A.Awake A.OnEnable A.OnDisable", "", "A.OnEnable A.Start A.FixedUpdate A.Update A.LateUpdate"}},

    {"DisabledByAnEarlierUpdateMissesThatFramesUpdateAndLateUpdate",
     [](World&, CallLog& log, int f) {
       if (f != 0) return;
       log.muted = {"FixedUpdate"};
       MakeProbe(log, "A", nullptr, -1);
       MakeProbe(log, "B");
       log.Once("A.Update", [] { P("B")->SetEnabled(false); });
     },
     {"A.Awake A.OnEnable B.Awake B.OnEnable", "A.Start B.Start A.Update B.OnDisable A.LateUpdate", "A.Update A.LateUpdate"}},

    {"StartAndUpdatesRunByExecutionOrderThenByFirstEnable",
     [](World&, CallLog& log, int f) {
       if (f != 0) return;
       log.muted = {"FixedUpdate", "LateUpdate"};
       // Waking follows creation, because each probe wakes as it is made; Start and Update are
       // sorted. B at -5 comes first, C and D tie at 0 and keep their enabling order, A at 5 comes
       // last.
       MakeProbe(log, "A", nullptr, 5);
       MakeProbe(log, "B", nullptr, -5);
       MakeProbe(log, "C", nullptr, 0);
       MakeProbe(log, "D", nullptr, 0);
     },
     {"A.Awake A.OnEnable B.Awake B.OnEnable C.Awake C.OnEnable D.Awake D.OnEnable",
      "B.Start C.Start D.Start A.Start B.Update C.Update D.Update A.Update", "B.Update C.Update D.Update A.Update"}},

    {"ReEnabledBehaviourKeepsItsPlaceInTheOrder",
     [](World&, CallLog& log, int f) {
       log.muted = {"FixedUpdate", "LateUpdate", "Start"};
       if (f == 0) {
         MakeProbe(log, "A");
         MakeProbe(log, "B");
         log.Take();
       }
       if (f == 2) {
         // Switched off and on between two frames, A keeps its place ahead of B instead of joining
         // at the end.
         P("A")->SetEnabled(false);
         P("A")->SetEnabled(true);
       }
     },
     {"", "A.Update B.Update", "A.OnDisable A.OnEnable A.Update B.Update"}},

    {"ActivationBatchAwakensByExecutionOrderWhenItCloses",
     [](World& world, CallLog& log, int f) {
       log.muted = {"FixedUpdate", "Update", "LateUpdate"};
       if (f == 0) {
         // Batches nest: the first End leaves the outer batch open, so "inner closed" is logged
         // before anything wakes. The second End wakes the waiting probes by order, B at -5 ahead
         // of A at 5 although A was made first.
         world.BeginActivationBatch();
         world.BeginActivationBatch();
         MakeProbe(log, "A", nullptr, 5);
         GameObject* c = GameObject::Create("C");
         // Still inactive when the batch closes, so C is left out and wakes in frame 2 on its own
         // activation.
         c->SetActive(false);
         c->AddComponent<Probe>(&log, "C", 0);
         MakeProbe(log, "B", nullptr, -5);
         world.EndActivationBatch();
         log.Record("batch", "inner closed");
         world.EndActivationBatch();
       }
       if (f == 2) Root("C")->SetActive(true);
     },
     {"batch.inner closed B.Awake B.OnEnable A.Awake A.OnEnable", "B.Start A.Start", "C.Awake C.OnEnable C.Start"}},

    {"ActivationBatchDefersOnlyWhatHasNotWoken",
     [](World& world, CallLog& log, int f) {
       log.muted = {"FixedUpdate", "Update", "LateUpdate"};
       if (f == 0) {
         MakeProbe(log, "A");
         GameObject* s = GameObject::Create("S");
         s->SetActive(false);
         s->AddComponent<Probe>(&log, "S");
       }
       if (f == 2) {
         world.BeginActivationBatch();
         // A has woken before, so its OnDisable comes at once; S, waking for the first time, waits
         // until the batch ends.
         Obj("A")->SetActive(false);
         Root("S")->SetActive(true);
         log.Record("batch", "closing");
         world.EndActivationBatch();
       }
     },
     {"A.Awake A.OnEnable", "A.Start", "A.OnDisable batch.closing S.Awake S.OnEnable S.Start"}},
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {
 protected:
  CallLog log;  // outlives the world, which calls back while it is torn down
  World world;
};

TEST_P(LifecycleOrder, CallbacksPerFrame) {
  const LifecycleCase& c = GetParam();
  for (size_t f = 0; f < c.expected.size(); ++f) {
    c.script(world, log, static_cast<int>(f));
    if (f > 0) world.Tick(kFrame);
    EXPECT_EQ(log.Take(), c.expected[f]) << "frame " << f;
  }
}

INSTANTIATE_TEST_SUITE_P(Core, LifecycleOrder, ::testing::ValuesIn(kLifecycleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FrameOrderTest, BehavioursAndHooksRunInTheDocumentedOrder) {
  CallLog log;
  World world;
  const std::pair<LoopPhase, const char*> phases[] = {
      {LoopPhase::Input, "Input"},         {LoopPhase::FixedPhysics, "FixedPhysics"},
      {LoopPhase::Coroutines, "Coroutines"}, {LoopPhase::Tweens, "Tweens"},
      {LoopPhase::Animation, "Animation"}, {LoopPhase::LateTweens, "LateTweens"},
      {LoopPhase::AfterLate, "AfterLate"}, {LoopPhase::EndOfFrame, "EndOfFrame"},
  };
  // The init-capture copies the name pointer: C++17 does not let a lambda capture a structured
  // binding directly, and the hook outlives the loop iteration.
  for (const auto& [phase, name] : phases) world.AddHook(phase, [&log, name = name] { log.Record("hook", name); });
  MakeProbe(log, "A");
  MakeProbe(log, "Doomed");
  // Doomed shows where the end-of-frame destroys sit, between the AfterLate and EndOfFrame hooks.
  // Marked before its turn, it gets neither Update nor LateUpdate.
  log.Once("A.Update", [] { Object::Destroy(Obj("Doomed")); });
  log.muted = {"Awake", "OnEnable", "OnDisable"};
  log.Take();
  world.Tick(kFrame);
  EXPECT_EQ(log.Take(),
            "hook.Input A.Start Doomed.Start A.FixedUpdate Doomed.FixedUpdate hook.FixedPhysics "
            "A.Update hook.Coroutines hook.Tweens hook.Animation A.LateUpdate hook.LateTweens "
            "hook.AfterLate Doomed.OnDestroy hook.EndOfFrame");
}

// The world passes by the per-frame calls a class leaves empty; the ones it has arrive every frame, in
// order with the other behaviours'.
TEST(FrameOrderTest, ABehaviourWithOnlySomePerFrameCallsGetsThoseEveryFrame) {
  struct Calls {
    std::vector<std::string> log;
  };
  class OnlyLate : public Behaviour {
   public:
    Calls* calls = nullptr;
    void LateUpdate() override { calls->log.push_back(name() + ".LateUpdate"); }
  };
  class OnlyFixedAndUpdate : public Behaviour {
   public:
    Calls* calls = nullptr;
    void FixedUpdate() override { calls->log.push_back(name() + ".FixedUpdate"); }
    void Update() override { calls->log.push_back(name() + ".Update"); }
  };
  Calls calls;
  World world;
  // The pointer is set after AddComponent has returned, hence after waking; that is early enough
  // because these classes log just from per-frame calls.
  GameObject::Create("L")->AddComponent<OnlyLate>()->calls = &calls;
  GameObject::Create("F")->AddComponent<OnlyFixedAndUpdate>()->calls = &calls;
  GameObject::Create("L2")->AddComponent<OnlyLate>()->calls = &calls;
  for (int i = 0; i < 3; ++i) world.Tick(kFrame);
  // F comes ahead of L although L was made first, as FixedUpdate and Update precede LateUpdate; L
  // and L2 keep their creation order.
  std::vector<std::string> frame = {"F.FixedUpdate", "F.Update", "L.LateUpdate", "L2.LateUpdate"};
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), frame.begin(), frame.end());
  EXPECT_EQ(calls.log, expected);
}

TEST(FrameOrderTest, HooksRunByOrderAndMayAddOrRemoveHooksWhileRunning) {
  CallLog log;
  World world;
  int late = 0;
  world.AddHook(LoopPhase::Tweens, [&] { log.Record("hook", "10"); }, 10);
  int self = 0;
  // self is captured by reference because its value is assigned after the lambda is built; the
  // first tick comes later, so RemoveHook gets the real id.
  self = world.AddHook(LoopPhase::Tweens, [&] {
    log.Record("hook", "0");
    // late doubles as the first-run flag, which relies on AddHook returning a non-zero id.
    if (late == 0) {
      late = world.AddHook(LoopPhase::Tweens, [&] { log.Record("hook", "5"); }, 5);  // after me: this frame
      world.AddHook(LoopPhase::Tweens, [&] { log.Record("hook", "-5"); }, -5);      // before me: next frame
    } else {
      world.RemoveHook(self);
    }
  });
  world.AddHook(LoopPhase::Tweens, [&] { log.Record("hook", "-1"); }, -1);
  world.Tick(kFrame);
  EXPECT_EQ(log.Take(), "hook.-1 hook.0 hook.5 hook.10");
  world.Tick(kFrame);
  EXPECT_EQ(log.Take(), "hook.-5 hook.-1 hook.0 hook.5 hook.10");
  // With 5 removed here and 0 removed by itself in frame 2, the orders left are -5, -1 and 10.
  world.RemoveHook(late);
  world.Tick(kFrame);
  EXPECT_EQ(log.Take(), "hook.-5 hook.-1 hook.10");
}

// Awake of a component added inside another component's Awake runs at once, nested.
TEST(LifecycleTest, ComponentAddedDuringAwakeIsAwakenedInsideTheCall) {
  CallLog log;
  World world;
  GameObject* go = GameObject::Create("A");
  // Runs after A.Awake is logged but before that call returns, so A2 is awake and enabled before A
  // gets its OnEnable.
  log.Once("A.Awake", [&] { go->AddComponent<Probe>(&log, "A2"); });
  go->AddComponent<Probe>(&log, "A");
  EXPECT_EQ(log.Take(), "A.Awake A2.Awake A2.OnEnable A.OnEnable");
}

// Objects of a hidden scene are templates: nothing calls them back, whatever is done to them.
TEST(LifecycleTest, TemplatesGetNoCallbacks) {
  CallLog log;
  World world;
  GameObject* tpl = GameObject::CreateInScene("Template", world.CreateHiddenScene("Templates"));
  Probe* p = tpl->AddComponent<Probe>(&log, "T");
  // Placed in the hidden scene through its parent, so children of a template are covered too.
  MakeProbe(log, "TChild", tpl->transform());
  p->SetEnabled(false);
  p->SetEnabled(true);
  tpl->SetActive(false);
  tpl->SetActive(true);
  world.Tick(kFrame);
  Application::RaisePause(true);
  // Even a destroy that is carried out logs nothing: a template's component never woke, so no
  // OnDestroy is due.
  Object::Destroy(p);
  world.Tick(kFrame);
  EXPECT_EQ(log.Take(), "");
}

// Teardown of the world destroys every object with its callbacks.
TEST(LifecycleTest, WorldTeardownDisablesAndDestroysEverything) {
  CallLog log;
  {
    World world;
    Probe* a = MakeProbe(log, "A");
    MakeProbe(log, "B", a->transform());
    GameObject* off = GameObject::Create("Off");
    MakeProbe(log, "Sleeping", off->transform());
    off->SetActive(false);
    world.Tick(kFrame);
    // Unmuted and emptied last, so the final string holds what teardown alone logs.
    log.muted = {};
    log.Take();
  }
  // "Sleeping" was awoken and disabled: it gets OnDestroy without a second OnDisable.
  EXPECT_EQ(log.Take(), "A.OnDisable B.OnDisable A.OnDestroy B.OnDestroy Sleeping.OnDestroy");
}

}  // namespace
}  // namespace engine
