/*
 * Tests log capture and the messages and state shared by a whole application: pause, focus, quit
 * and target frame rate. The fixture builds probes that write their callbacks to one log; a test
 * raises a message and compares what Take() returns. Take() also empties the log, so each
 * comparison covers only what came after the last one.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Core.h"
#include "Probe.h"

namespace engine {
namespace {

using coretest::CallLog;
using coretest::MakeProbe;

TEST(DebugTest, CaptureSeesExactTextsTypesAndContext) {
  World world;
  GameObject* go = GameObject::Create("Turret");
  LogCapture outer;
  {
    LogCapture inner;
    Debug::Log("plain");
    Debug::LogWarning("low ammo", go);
    Debug::LogError("jammed", go->transform());
    ASSERT_EQ(inner.Entries().size(), 3u);
    EXPECT_EQ(inner.Entries()[1].type, LogType::Warning);
    EXPECT_EQ(inner.Entries()[1].message, "low ammo");
    EXPECT_EQ(inner.Entries()[1].context, "Turret");
    EXPECT_EQ(inner.Entries()[2].context, "Turret") << "a component names its object";
    EXPECT_EQ(inner.Entries()[0].context, "");
    EXPECT_TRUE(inner.Contains(LogType::Error, "jammed"));
    EXPECT_FALSE(inner.Contains(LogType::Warning, "jammed")) << "the type must match";
    EXPECT_FALSE(inner.Contains(LogType::Log, "pla")) << "the text must match whole";
    EXPECT_TRUE(inner.ContainsSubstring(LogType::Log, "pla"));
  }
  Debug::Log("after");
  // Captures nest: the outer one also got the three lines logged while the inner one was alive,
  // and this line makes four.
  EXPECT_EQ(outer.Entries().size(), 4u);
  EXPECT_EQ(outer.Entries().back().message, "after");
}

TEST(DebugTest, EngineMisuseLogsTheExpectedLine) {
  World world;
  GameObject* go = GameObject::Create("Go");
  LogCapture capture;
  // 32 and -1 lie just outside the range and log one error each; 31 is the highest layer allowed
  // and logs none.
  go->SetLayer(32);
  go->SetLayer(-1);
  go->SetLayer(31);
  EXPECT_EQ(capture.Count(LogType::Error), 2);
  EXPECT_TRUE(capture.Contains(LogType::Error, "A layer must be between 0 and 31"));
  EXPECT_EQ(go->layer(), 31);
}

class ApplicationTest : public ::testing::Test {
 protected:
  ApplicationTest() {
    // Creating and destroying probes would otherwise fill the log with lines these tests are not
    // about.
    log.muted = {"Awake", "OnEnable", "OnDisable", "OnDestroy"};
    coretest::Probe* a = MakeProbe(log, "A");
    MakeProbe(log, "B", a->transform())->SetEnabled(false);
    GameObject* off = GameObject::Create("Off");
    MakeProbe(log, "Sleeping", off->transform());
    off->SetActive(false);
    GameObject* never = GameObject::Create("Never");
    // Made inactive before its probe is added, so that probe never wakes, whereas "Sleeping" was
    // added to an active object first. Neither may hear a message.
    never->SetActive(false);
    never->AddComponent<coretest::Probe>(&log, "NeverAwake");
    MakeProbe(log, "C");
    log.Take();
  }
  // Declared before the world and so destroyed after it, because the probes hold a pointer to it
  // and may still write while the world goes down.
  CallLog log;
  World world;
};

TEST_F(ApplicationTest, PauseFocusAndQuitReachTheActiveComponents) {
  Application::RaisePause(true);
  EXPECT_EQ(log.Take(), "A.Pause(true) B.Pause(true) C.Pause(true)") << "disabled behaviours included, inactive objects not";
  EXPECT_TRUE(Application::isPaused());
  Application::RaisePause(false);
  Application::RaiseFocus(false);
  EXPECT_EQ(log.Take(), "A.Pause(false) B.Pause(false) C.Pause(false) A.Focus(false) B.Focus(false) C.Focus(false)");
  EXPECT_FALSE(Application::isFocused());

  int quitting = 0;
  ScopedConnection c = Application::quitting().Subscribe([&] { ++quitting; });
  Application::Quit();
  // A second request must repeat neither the callbacks nor the signal.
  Application::Quit();
  EXPECT_EQ(log.Take(), "A.Quit B.Quit C.Quit");
  EXPECT_EQ(quitting, 1);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(ApplicationTest, StateStartsFreshInEachWorld) {
  Application::SetTargetFrameRate(30);
  Application::Quit();
  Application::RaisePause(true);
  {
    // The newest world is the one Application reads. When it ends at the brace, the fixture's
    // world is current again with its own values, hence 30 below.
    World next;
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_FALSE(Application::isPaused());
  }
  EXPECT_EQ(Application::targetFrameRate(), 30);
}

}  // namespace
}  // namespace engine
