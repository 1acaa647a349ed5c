// A component whose callback throws: the error is logged naming the object and the component, the
// listeners hear it, and the frame goes on with the next component and the next frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/ComponentErrors.h"
#include "Engine/Core/Core.h"
#include "Probe.h"
#include "tests/Support/ExpectComponentErrors.h"

namespace engine {
namespace {

using coretest::CallLog;
using coretest::MakeProbe;

bool Logged(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(ComponentErrorTest, EveryCallbackThatThrowsIsReportedAndTheOthersStillRun) {
  for (const std::string callback :
       {"Awake", "OnEnable", "Start", "FixedUpdate", "Update", "LateUpdate", "OnDisable", "OnDestroy"}) {
    SCOPED_TRACE(callback);
    CallLog log;
    testsupport::ExpectComponentErrors expected;
    LogCapture capture;
    std::vector<ComponentError> heard;
    ScopedConnection listening =
        ComponentErrors::Raised().Subscribe([&](const ComponentError& error) { heard.push_back(error); });
    {
      // The world has its own scope inside those of the log and the listeners, so errors raised
      // during its teardown are still recorded, and the checks after it see the final counts.
      World world;
      // Set before the probe is made, because Awake and OnEnable come with its creation.
      log.actions["A." + callback] = [] { throw std::runtime_error("boom"); };
      MakeProbe(log, "A");
      MakeProbe(log, "B", nullptr, 1);
      world.Tick(0.02f);
      world.Tick(0.02f);
      // The third tick completes both removals, so the lookup after it finds nothing even when A's
      // own destroy callback throws.
      Object::Destroy(GameObject::Find("A"));
      Object::Destroy(GameObject::Find("B"));
      world.Tick(0.02f);
      EXPECT_EQ(GameObject::Find("A"), nullptr) << "a failing destroy callback still destroys";
      EXPECT_EQ(Time::frameCount(), 3);
    }
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().object, "A");
    EXPECT_EQ(heard.front().component, "Probe");
    EXPECT_EQ(heard.front().callback, callback);
    EXPECT_EQ(heard.front().message, "boom");
    // A per-frame callback can fail more than once here, so the count is compared with the number
    // of errors heard and not with 1.
    EXPECT_EQ(expected.Count(), static_cast<int>(heard.size()));
    EXPECT_TRUE(capture.Contains(LogType::Error, "Probe on 'A' threw in " + callback + ": boom"));
    EXPECT_TRUE(Logged(log.lines, "B." + callback)) << "the next component's callback still ran";
    EXPECT_TRUE(Logged(log.lines, "A.OnDestroy")) << "A went on through its life";
  }
}

TEST(ComponentErrorTest, APerFrameFailureIsReportedEveryFrameAndTheRestOfTheFrameRuns) {
  CallLog log;
  testsupport::ExpectComponentErrors expected;
  World world;
  // An int is not a std::exception, so the engine must catch thrown values of other types as well.
  log.actions["A.Update"] = [] { throw 7; };
  log.muted = {"Awake", "OnEnable", "Start", "FixedUpdate"};
  MakeProbe(log, "A");
  world.Tick(0.02f);
  world.Tick(0.02f);
  // LateUpdate follows each failed Update, and the second frame calls Update again: a failure
  // neither ends the frame for A nor switches it off.
  EXPECT_EQ(log.Take(), "A.Update A.LateUpdate A.Update A.LateUpdate");
  EXPECT_EQ(expected.Count(), 2);
}

// Destroys its own object, then throws: the report must not read the dead component.
class SelfDestroying : public Behaviour {
 public:
  void Update() override {
    // The component is destroyed while its own Update is still running, so nothing after this line
    // may touch a member.
    Object::DestroyImmediate(gameObject());
    throw std::logic_error("gone");
  }
};

TEST(ComponentErrorTest, AComponentThatDestroyedItselfBeforeThrowingIsReportedWithoutItsObject) {
  testsupport::ExpectComponentErrors expected;
  std::vector<ComponentError> heard;
  ScopedConnection listening =
      ComponentErrors::Raised().Subscribe([&](const ComponentError& error) { heard.push_back(error); });
  World world;
  GameObject::Create("Doomed")->AddComponent<SelfDestroying>();
  world.Tick(0.02f);
  ASSERT_EQ(heard.size(), 1u);
  // The object's name can no longer be read by now, but the component's type name must still be
  // reported.
  EXPECT_EQ(heard.front().object, "(destroyed)");
  EXPECT_EQ(heard.front().component, "SelfDestroying");
  EXPECT_EQ(heard.front().message, "gone");
}

}  // namespace
}  // namespace engine
