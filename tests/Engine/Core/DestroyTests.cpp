/*
 * Drives worlds through object destruction and checks when references die, which callbacks run and
 * in what order. Probe components write their callbacks into a CallLog, and Take returns that text
 * and empties it, so an expectation covers what happened since the previous Take. A deferred
 * destroy marks its target in the call and is carried out at the end of the frame, while
 * DestroyImmediate finishes inside the call. Two parameterised suites cover delayed destroys and
 * the cancellation token of a behaviour.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Core.h"
#include "Probe.h"

namespace engine {
namespace {

using coretest::CallLog;
using coretest::MakeProbe;
using coretest::Probe;

class DestroyTest : public ::testing::Test {
 protected:
  DestroyTest() { log.muted = {"FixedUpdate", "Update", "LateUpdate", "Start"}; }
  // Declared before the world so that it is destroyed after it: tearing the world down still calls
  // back into probes that write here.
  CallLog log;
  World world;
};

TEST_F(DestroyTest, DeferredDestroyKeepsTheObjectUntilTheEndOfTheFrame) {
  Probe* probe = MakeProbe(log, "A");
  GameObject* go = probe->gameObject();
  Ref<GameObject> ref(go);
  Ref<Probe> component(probe);
  Ref<Transform> transform(go->transform());
  log.Take();

  Object::Destroy(go);
  EXPECT_TRUE(go->IsDestroying());
  EXPECT_TRUE(ref) << "still valid until the end of the frame";
  // A pending destroy splits the two tests on a Ref: its bool conversion stays true until the
  // object is gone, while IsUsable turns false at the request.
  EXPECT_FALSE(ref.IsUsable());
  EXPECT_EQ(log.Take(), "") << "no callback at the Destroy call";

  world.Tick(0.02f);
  EXPECT_EQ(log.Take(), "A.OnDisable A.OnDestroy");
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_FALSE(component);
  EXPECT_FALSE(transform);
}

TEST_F(DestroyTest, DeadRefStaysAMapKeyAndIsNotRevivedByAnObjectInItsSlot) {
  Ref<GameObject> old(GameObject::Create("Old"));
  // The key is stored while the object lives and looked up after it died, so hash and equality of
  // a Ref must not depend on whether its target is alive.
  std::unordered_map<Ref<GameObject>, int> scores{{old, 7}};
  Object::DestroyImmediate(old.Get());

  GameObject* fresh = GameObject::Create("Fresh");  // likely takes the freed slot
  EXPECT_FALSE(old);
  EXPECT_NE(old, Ref<GameObject>(fresh));
  ASSERT_EQ(scores.count(old), 1u);
  EXPECT_EQ(scores.at(old), 7);
  EXPECT_EQ(scores.count(Ref<GameObject>(fresh)), 0u);
}

TEST_F(DestroyTest, DestroyImmediateRunsEverythingInTheCall) {
  Probe* a = MakeProbe(log, "A");
  Probe* b = MakeProbe(log, "B");
  Ref<Probe> aRef(a);
  Ref<GameObject> bObject(b->gameObject());
  log.Take();

  Object::DestroyImmediate(a->gameObject());
  EXPECT_EQ(log.Take(), "A.OnDisable A.OnDestroy");
  EXPECT_FALSE(aRef);

  Object::DestroyImmediate(b);  // the component alone
  EXPECT_EQ(log.Take(), "B.OnDisable B.OnDestroy");
  ASSERT_TRUE(bObject);
  EXPECT_EQ(bObject->GetComponent<Probe>(), nullptr);
}

TEST_F(DestroyTest, DestroyTwiceRunsOnDestroyOnce) {
  Probe* a = MakeProbe(log, "A");
  Ref<GameObject> ref(a->gameObject());
  log.Take();
  // Four requests, with a delayed one and one for the component among them, must collapse into a
  // single teardown.
  Object::Destroy(ref.Get());
  Object::Destroy(ref.Get());
  Object::Destroy(ref.Get(), 0.5f);
  Object::Destroy(a);  // its component too, in the same frame
  world.Tick(0.02f);
  EXPECT_EQ(log.Take(), "A.OnDisable A.OnDestroy");
  Object::Destroy(ref.Get());  // null by now
  Object::Destroy(nullptr);
  world.Tick(0.02f);
  EXPECT_EQ(log.Take(), "");
}

// Parent P with children C1 (child G), C2, X (awoken, then deactivated), and Z under X (never awoken).
TEST_F(DestroyTest, DestroyingAParentDisablesTheWholeSubtreeThenDestroysItPreOrder) {
  // Taken before the first probe, so the equal count at the end also covers Z, which leaves no
  // trace in the log because it never awoke.
  const size_t before = world.objectCount();
  Probe* p = MakeProbe(log, "P");
  Probe* c1 = MakeProbe(log, "C1", p->transform());
  MakeProbe(log, "G", c1->transform());
  MakeProbe(log, "C2", p->transform());
  Probe* x = MakeProbe(log, "X", p->transform());
  // X gets its OnDisable here, which is why the destroy later gives it OnDestroy alone.
  x->gameObject()->SetActive(false);
  MakeProbe(log, "Z", x->transform());
  Ref<Probe> grandChild(c1->transform()->GetChild(0)->gameObject()->GetComponent<Probe>());
  world.Tick(0.02f);
  log.Take();

  Object::Destroy(p->gameObject());
  world.Tick(0.02f);
  EXPECT_EQ(log.Take(),
            "P.OnDisable C1.OnDisable G.OnDisable C2.OnDisable "
            "P.OnDestroy C1.OnDestroy G.OnDestroy C2.OnDestroy X.OnDestroy");
  EXPECT_FALSE(grandChild);
  EXPECT_EQ(world.objectCount(), before);
}

TEST_F(DestroyTest, DestroyingAComponentLeavesItsObjectAndTheOtherComponents) {
  GameObject* go = GameObject::Create("Go");
  Probe* a = go->AddComponent<Probe>(&log, "A");
  Probe* b = go->AddComponent<Probe>(&log, "B");
  log.Take();
  Object::Destroy(a);
  EXPECT_TRUE(a->IsDestroying());
  EXPECT_FALSE(go->IsDestroying());
  log.muted.erase("Update");
  world.Tick(0.02f);
  // A is marked before the tick and so misses its Update, yet its OnDisable waits for the end of
  // the frame, after B.Update.
  EXPECT_EQ(log.Take(), "B.Update A.OnDisable A.OnDestroy");
  EXPECT_EQ(go->GetComponent<Probe>(), b);
  EXPECT_EQ(go->ComponentCount(), 2);
}

TEST_F(DestroyTest, TheTransformCannotBeDestroyedAlone) {
  GameObject* go = GameObject::Create("Go");
  LogCapture capture;
  Object::Destroy(go->transform());
  EXPECT_TRUE(capture.Contains(LogType::Error, "Can't destroy the Transform of an object; destroy the object instead"));
  EXPECT_FALSE(go->transform()->IsDestroying());
  // The refused request must leave nothing queued for this frame; the immediate form below is
  // refused too, which makes the second error.
  world.Tick(0.02f);
  Object::DestroyImmediate(go->transform());
  EXPECT_EQ(capture.Count(LogType::Error), 2);
  ASSERT_NE(go->transform(), nullptr);
  EXPECT_FALSE(go->transform()->IsDestroying());
}

TEST_F(DestroyTest, OnDestroyMayDestroyOthersAndCreateObjects) {
  MakeProbe(log, "A");
  MakeProbe(log, "B");
  Ref<GameObject> b(GameObject::Find("B"));
  Ref<GameObject> made;
  // B is queued while the end-of-frame destroys are already running, and must still go in that
  // same frame.
  log.Once("A.OnDestroy", [&] {
    Object::Destroy(b.Get());
    made = GameObject::Create("Made");
  });
  Object::Destroy(GameObject::Find("A"));
  world.Tick(0.02f);
  EXPECT_EQ(log.Take(), "A.Awake A.OnEnable B.Awake B.OnEnable A.OnDisable A.OnDestroy B.OnDisable B.OnDestroy");
  EXPECT_FALSE(b);
  EXPECT_TRUE(made);
}

// When does a delayed destroy run? Frames are 0.02 s unless the case says otherwise.
struct DelayCase {
  const char* name;
  float timeScale;
  bool askInFirstUpdate;  // else asked before the first frame
  std::function<void(GameObject*)> ask;
  int expectedFrame;  // the frame at whose end the object is gone; 0: still there after 10 frames
};
void PrintTo(const DelayCase& c, std::ostream* os) { *os << c.name; }

const DelayCase kDelayCases[] = {
    {"CountsScaledTime", 1, false, [](GameObject* g) { Object::Destroy(g, 0.05f); }, 3},
    {"TimeScaleZeroHoldsIt", 0, false, [](GameObject* g) { Object::Destroy(g, 0.05f); }, 0},
    {"HalfTimeScaleTakesTwiceTheFrames", 0.5f, false, [](GameObject* g) { Object::Destroy(g, 0.045f); }, 5},
    {"AskedInUpdateCountsFromThatFrame", 1, true, [](GameObject* g) { Object::Destroy(g, 0.03f); }, 3},
    {"AskedInUpdateWithShortDelayEndsTheNextFrame", 1, true, [](GameObject* g) { Object::Destroy(g, 0.001f); }, 2},
    {"ZeroDelayIsTheEndOfThisFrame", 1, true, [](GameObject* g) { Object::Destroy(g, 0.0f); }, 1},
    {"AnEarlierSecondRequestWins", 1, false,
     [](GameObject* g) {
       Object::Destroy(g, 1.0f);
       Object::Destroy(g, 0.03f);
     },
     2},
    {"ALaterSecondRequestDoesNotPostpone", 1, false,
     [](GameObject* g) {
       Object::Destroy(g, 0.03f);
       Object::Destroy(g, 1.0f);
     },
     2},
    {"AnImmediateRequestOverridesADelay", 1, false,
     [](GameObject* g) {
       Object::Destroy(g, 1.0f);
       Object::Destroy(g);
     },
     1},
};

class DelayedDestroy : public ::testing::TestWithParam<DelayCase> {
 protected:
  CallLog log;
  World world;
};

TEST_P(DelayedDestroy, FallsDueInTheExpectedFrame) {
  const DelayCase& c = GetParam();
  Time::SetTimeScale(c.timeScale);
  Probe* probe = MakeProbe(log, "A");
  Ref<GameObject> ref(probe->gameObject());
  if (c.askInFirstUpdate) log.Once("A.Update", [&] { c.ask(ref.Get()); });
  else c.ask(ref.Get());

  // Stays 0 if the object outlives the ten frames, which is how the case with expectedFrame 0
  // passes.
  int goneAt = 0;
  for (int frame = 1; frame <= 10 && goneAt == 0; ++frame) {
    world.Tick(0.02f);
    if (!ref) goneAt = frame;
  }
  EXPECT_EQ(goneAt, c.expectedFrame);
}

// GoogleTest accepts just letters, digits and underscores in a parameter name and needs it unique
// in the suite, so a new case's name must keep to that.
INSTANTIATE_TEST_SUITE_P(Core, DelayedDestroy, ::testing::ValuesIn(kDelayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DestroyTest, APendingDelayedDestroyLeavesTheObjectUsable) {
  Ref<GameObject> ref(GameObject::Create("Go"));
  // Due after 0.05 s, so one frame of 0.02 s leaves it pending; unlike an undelayed request, it
  // marks nothing yet.
  Object::Destroy(ref.Get(), 0.05f);
  world.Tick(0.02f);
  EXPECT_FALSE(ref->IsDestroying());
  EXPECT_TRUE(ref.IsUsable());
}

// destroyCancellationToken fires when the destroy runs, whichever way it comes.
struct TokenCase {
  const char* name;
  std::function<void(GameObject* root, Probe* probe)> destroy;
  // True when the destroy waits for the end of the frame, so the test has to tick before it
  // expects the cancellation.
  bool deferred;
};
void PrintTo(const TokenCase& c, std::ostream* os) { *os << c.name; }

const TokenCase kTokenCases[] = {
    {"DeferredObjectDestroy", [](GameObject*, Probe* p) { Object::Destroy(p->gameObject()); }, true},
    {"DeferredComponentDestroy", [](GameObject*, Probe* p) { Object::Destroy(p); }, true},
    {"AncestorDestroyed", [](GameObject* root, Probe*) { Object::Destroy(root); }, true},
    {"DestroyImmediate", [](GameObject*, Probe* p) { Object::DestroyImmediate(p->gameObject()); }, false},
    {"ComponentOfAnInactiveObject",
     [](GameObject*, Probe* p) {
       // Deactivating first means the object is already off when the component goes, and the token
       // must still fire.
       p->gameObject()->SetActive(false);
       Object::DestroyImmediate(p);
     },
     false},
};

class DestroyToken : public ::testing::TestWithParam<TokenCase> {
 protected:
  CallLog log;
  World world;
};

TEST_P(DestroyToken, IsCancelledWhenTheDestroyRuns) {
  const TokenCase& c = GetParam();
  GameObject* root = GameObject::Create("Root");
  Probe* probe = MakeProbe(log, "A", root->transform());
  CancellationToken token = probe->destroyCancellationToken();
  int fired = 0;
  CancellationRegistration reg = token.Register([&] { ++fired; });

  c.destroy(root, probe);
  if (c.deferred) {
    EXPECT_FALSE(token.IsCancellationRequested()) << "not before the end of the frame";
    world.Tick(0.02f);
  }
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_EQ(fired, 1);
  world.Tick(0.02f);
  EXPECT_EQ(fired, 1);
}

INSTANTIATE_TEST_SUITE_P(Core, DestroyToken, ::testing::ValuesIn(kTokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DestroyTest, TokenOfAnObjectThatNeverWokeIsCancelledToo) {
  GameObject* off = GameObject::Create("Off");
  off->SetActive(false);
  Probe* sleeper = off->AddComponent<Probe>(&log, "S");
  // The token can be asked for before Awake, and its cancellation cannot hang on OnDestroy, which
  // this component never gets.
  CancellationToken token = sleeper->destroyCancellationToken();
  Object::Destroy(sleeper);
  world.Tick(0.02f);
  EXPECT_TRUE(token.IsCancellationRequested());
  EXPECT_EQ(log.Take(), "") << "no OnDestroy without Awake";
}

}  // namespace
}  // namespace engine
