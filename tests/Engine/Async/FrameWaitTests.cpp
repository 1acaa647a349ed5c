/*
 * Checks in which frame, and where within it, a suspended wait resumes, and that bad arguments are
 * refused when a wait is made. Small routines await a wait, often one built by a MakeWait
 * function, then store or log the current frame number for the test to compare. Waits resume in
 * one pass per frame, after Update and before LateUpdate, so the result can depend on whether a
 * wait was made before or during that pass. Waits due in the same pass resume in the order they
 * were registered.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "AsyncTestSupport.h"

namespace engine::asynctest {
namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;
using MakeWait = FrameWait (*)();
constexpr int kNever = -1;

// The wait is built inside the routine, so it is made when the routine reaches this point.
// MakeWait is a plain function pointer, which is why the lambdas passed in cannot capture
// anything.
Task<void> RecordResumeFrame(MakeWait make, int* frame) {
  co_await make();
  *frame = Time::frameCount();
}

TEST(AsyncDelayTest, DelayResumesOnItsFrame) {
  struct Case {
    const char* name;
    MakeWait make;
    float timeScale;
    float dt;
    int expectedFrame;
  };
  // The expected frame is the first one where the summed frame times reach the delay. At time
  // scale 0.5 a frame adds 1/120 s, so one second takes 120 frames; 250 ms in steps of 0.1 s is
  // not reached at 0.2 and ends in frame 3. A delay of zero still costs one frame.
  const Case cases[] = {
      {"1 s scaled at 60 fps", [] { return Delay(1.0f); }, 1.0f, kFrame60, 60},
      {"1 s scaled at time scale 0.5", [] { return Delay(1.0f); }, 0.5f, kFrame60, 120},
      {"1 s scaled at time scale 2", [] { return Delay(1.0f); }, 2.0f, kFrame60, 30},
      {"1 s scaled at time scale 0 stands still", [] { return Delay(1.0f); }, 0.0f, kFrame60, kNever},
      {"1 s unscaled at time scale 0", [] { return Delay(1.0f, DelayType::Unscaled); }, 0.0f, kFrame60, 60},
      {"1 s unscaled at time scale 2", [] { return Delay(1.0f, DelayType::Unscaled); }, 2.0f, kFrame60, 60},
      {"2 s at 30 fps", [] { return Delay(2.0f); }, 1.0f, 1.0f / 30.0f, 60},
      {"1 s at 10 fps", [] { return Delay(1.0f); }, 1.0f, 0.1f, 10},
      {"0 s resumes in the next frame", [] { return Delay(0.0f); }, 1.0f, kFrame60, 1},
      {"0 s at time scale 0 resumes in the next frame", [] { return Delay(0.0f); }, 0.0f, kFrame60, 1},
      {"250 ms unscaled at 10 fps", [] { return Delay(250ms, DelayType::Unscaled); }, 0.0f, 0.1f, 3},
      {"1500 ms scaled at 60 fps", [] { return Delay(1500ms); }, 1.0f, kFrame60, 90},
      {"infinite stands still", [] { return Delay(std::numeric_limits<float>::infinity()); }, 1.0f, kFrame60, kNever},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Time::SetTimeScale(c.timeScale);
    int resumed = kNever;
    RecordResumeFrame(c.make, &resumed).Forget();
    EXPECT_EQ(resumed, kNever) << "resumed before the first frame";
    // The limit of 600 frames ends the cases that never resume; the longest finite one needs 120.
    for (int i = 0; i < 600 && resumed == kNever; ++i) world.Tick(c.dt);
    EXPECT_EQ(resumed, c.expectedFrame);
  }
}

Task<void> DelayAtFrame(int startFrame, float seconds, int* frame) {
  // Resumes inside the pass of startFrame, so the delay below is made during a pass and not in
  // Update.
  co_await WaitUntil([startFrame] { return Time::frameCount() >= startFrame; });
  co_await Delay(seconds);
  *frame = Time::frameCount();
}

Task<void> DelayThenRecord(float seconds, int* frame) {
  co_await Delay(seconds);
  *frame = Time::frameCount();
}

// Wherever in frame 5 the delay is made, counting starts with frame 6.
TEST_F(AsyncTest, DelayCountsFromTheNextFramesUpdate) {
  // The three delays are made in the pass of frame 5, in its Update, and after the frame is over.
  // Sixty frames counted from frame 6 end in frame 65, so after 5 + 59 ticks none may have
  // resumed.
  int fromPass = kNever, fromUpdate = kNever, betweenFrames = kNever;
  DelayAtFrame(5, 1.0f, &fromPass).Forget();
  auto* probe = GameObject::Create("probe")->AddComponent<UpdateProbe>();
  probe->onUpdate = [&] {
    if (Time::frameCount() == 5) DelayThenRecord(1.0f, &fromUpdate).Forget();
  };
  Tick(5);
  DelayThenRecord(1.0f, &betweenFrames).Forget();
  Tick(59);
  EXPECT_EQ(fromPass, kNever);
  EXPECT_EQ(fromUpdate, kNever);
  EXPECT_EQ(betweenFrames, kNever);
  Tick();
  EXPECT_EQ(fromPass, 65);
  EXPECT_EQ(fromUpdate, 65);
  EXPECT_EQ(betweenFrames, 65);
}

// The scaled delay collects 30 frames, stands still for 100 and needs 30 more, which gives frame
// 160. The unscaled one keeps counting through the pause and ends in frame 60.
TEST_F(AsyncTest, ScaledDelayStandsStillWhileTheTimeScaleIsZero) {
  int scaled = kNever, unscaled = kNever;
  RecordResumeFrame([] { return Delay(1.0f); }, &scaled).Forget();
  RecordResumeFrame([] { return Delay(1.0f, DelayType::Unscaled); }, &unscaled).Forget();
  Tick(30);
  Time::SetTimeScale(0);
  Tick(100);
  EXPECT_EQ(unscaled, 60);
  EXPECT_EQ(scaled, kNever);
  Time::SetTimeScale(1);
  Tick(29);
  EXPECT_EQ(scaled, kNever);
  Tick();
  EXPECT_EQ(scaled, 160);
}

Task<void> WaitFrameThenRecord(int startFrame, MakeWait make, int* frame) {
  co_await WaitUntil([startFrame] { return Time::frameCount() >= startFrame; });
  co_await make();
  *frame = Time::frameCount();
}

TEST_F(AsyncTest, FrameWaitsResumeInTheirPass) {
  struct Case {
    const char* name;
    MakeWait make;
    int fromUpdate;  // made in Update of frame 10
    int fromPass;    // made by a routine resumed in the pass of frame 10
  };
  // Yield and DelayFrame(0) resume in the next pass: made in Update of frame 10 that pass is still
  // ahead in the same frame, but made during the pass it is the one of frame 11. NextFrame and
  // Delay(0) skip to frame 11 from either place.
  const Case cases[] = {
      {"NextFrame", [] { return NextFrame(); }, 11, 11},
      {"DelayFrame(3)", [] { return DelayFrame(3); }, 13, 13},
      {"Yield", [] { return Yield(); }, 10, 11},
      {"DelayFrame(0)", [] { return DelayFrame(0); }, 10, 11},
      {"Delay(0)", [] { return Delay(0.0f); }, 11, 11},
  };
  // Sized up front, because the routines keep pointers to the elements and a reallocation would
  // leave them dangling.
  std::vector<int> fromUpdate(std::size(cases), kNever), fromPass(std::size(cases), kNever);
  auto* probe = GameObject::Create("probe")->AddComponent<UpdateProbe>();
  probe->onUpdate = [&] {
    if (Time::frameCount() != 10) return;
    for (size_t i = 0; i < std::size(cases); ++i) RecordResumeFrame(cases[i].make, &fromUpdate[i]).Forget();
  };
  for (size_t i = 0; i < std::size(cases); ++i) WaitFrameThenRecord(10, cases[i].make, &fromPass[i]).Forget();
  Tick(15);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_EQ(fromUpdate[i], cases[i].fromUpdate);
    EXPECT_EQ(fromPass[i], cases[i].fromPass);
  }
}

Task<void> NoteAfterNextFrame(Events* events) {
  co_await NextFrame();
  events->push_back("resumed " + std::to_string(Time::frameCount()));
}

TEST_F(AsyncTest, WaitsResumeAfterUpdateAndBeforeLateUpdate) {
  auto* probe = GameObject::Create("probe")->AddComponent<UpdateProbe>();
  probe->onUpdate = [&] { Note("update " + std::to_string(Time::frameCount())); };
  probe->onLateUpdate = [&] { Note("late " + std::to_string(Time::frameCount())); };
  NoteAfterNextFrame(&events).Forget();
  Tick();
  EXPECT_EQ(events, (Events{"update 1", "resumed 1", "late 1"}));
}

Task<void> NamedWait(MakeWait make, std::string name, Events* events) {
  co_await make();
  events->push_back(name + " " + std::to_string(Time::frameCount()));
}

// At 60 fps half a second is 30 frames, so all three kinds of wait fall due in frame 30. Mixing
// the kinds shows that the order holds across them and not just within one.
TEST_F(AsyncTest, WaitsDueTogetherResumeInRegistrationOrder) {
  MakeWait delay = [] { return Delay(0.5f); };
  MakeWait frames = [] { return DelayFrame(30); };
  MakeWait until = [] { return WaitUntil([] { return Time::frameCount() >= 30; }); };
  NamedWait(delay, "a", &events).Forget();
  NamedWait(frames, "b", &events).Forget();
  NamedWait(until, "c", &events).Forget();
  NamedWait(until, "d", &events).Forget();
  NamedWait(frames, "e", &events).Forget();
  NamedWait(delay, "f", &events).Forget();
  Tick(29);
  EXPECT_TRUE(events.empty());
  Tick();
  EXPECT_EQ(events, (Events{"a 30", "b 30", "c 30", "d 30", "e 30", "f 30"}));
}

// A finished wait's slot goes to a later one, which must still come after the waits made before it.
TEST_F(AsyncTest, RegistrationOrderHoldsWhenSlotsAreReused) {
  NamedWait([] { return NextFrame(); }, "x", &events).Forget();
  NamedWait([] { return DelayFrame(10); }, "b", &events).Forget();
  Tick();
  // Made after frame 1, so nine frames lead to frame 10, the same as b's ten frames from frame 0.
  // By then x has finished, and c may take its slot without moving ahead of b.
  NamedWait([] { return DelayFrame(9); }, "c", &events).Forget();
  EXPECT_EQ(scheduler().pendingCount(), 2u);
  Tick(9);
  EXPECT_EQ(events, (Events{"x 1", "b 10", "c 10"}));
}

Task<void> UntilFlag(bool* flag, int* calls, bool invert, Events* events) {
  // Captures the pointers by value, so the test can flip the flag and read the count while the
  // routine is suspended.
  auto predicate = [flag, calls] {
    ++*calls;
    return *flag;
  };
  if (invert) co_await WaitWhile(predicate);
  else co_await WaitUntil(predicate);
  events->push_back("resumed " + std::to_string(Time::frameCount()));
}

// The await calls the predicate once before suspending, which makes 1, and six passes bring it to
// 7. After the flip the next pass makes the eighth call and ends the wait, so the last two ticks
// add none.
TEST_F(AsyncTest, WaitUntilChecksAtOnceThenOncePerPass) {
  struct Case {
    const char* name;
    bool invert;
    bool initial;
  };
  const Case cases[] = {{"WaitUntil", false, false}, {"WaitWhile", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    bool flag = c.initial;
    int calls = 0;
    UntilFlag(&flag, &calls, c.invert, &events).Forget();
    EXPECT_EQ(calls, 1);
    const int start = frame();
    Tick(6);
    EXPECT_EQ(calls, 7);
    EXPECT_TRUE(events.empty());
    flag = !flag;
    Tick(3);
    EXPECT_EQ(calls, 8);
    EXPECT_EQ(events, (Events{"resumed " + std::to_string(start + 7)}));
  }
}

// The routine runs to its end inside Forget(), still in frame 0, and no wait is registered.
TEST_F(AsyncTest, WaitUntilThatAlreadyHoldsDoesNotSuspend) {
  bool flag = true;
  int calls = 0;
  UntilFlag(&flag, &calls, false, &events).Forget();
  EXPECT_EQ(events, (Events{"resumed 0"}));
  EXPECT_EQ(scheduler().pendingCount(), 0u);
}

// The predicate returns false until the pass of frame 3, where it throws. The error does not
// escape from Tick but surfaces at the co_await, so the routine's own try block catches it.
Task<void> PredicateThrowsLater(Events* events) {
  try {
    co_await WaitUntil([] {
      if (Time::frameCount() == 3) throw std::runtime_error("predicate failed");
      return false;
    });
  } catch (const std::runtime_error& e) {
    events->push_back(std::string(e.what()) + " at " + std::to_string(Time::frameCount()));
  }
}

TEST_F(AsyncTest, PredicateErrorIsRaisedAtTheAwait) {
  PredicateThrowsLater(&events).Forget();
  Tick(5);
  EXPECT_EQ(events, (Events{"predicate failed at 3"}));
  EXPECT_EQ(scheduler().pendingCount(), 0u);
}

// No wait is awaited and no World is created here: the arguments are checked in the call that
// builds the wait. The millisecond form names its parameter "seconds" in the error too.
TEST(AsyncWaitArgumentsTest, BadArgumentsRaiseAClearError) {
  struct Case {
    const char* name;
    MakeWait make;
    const char* param;
  };
  const Case cases[] = {
      {"negative seconds", [] { return Delay(-1.0f); }, "seconds"},
      {"NaN seconds", [] { return Delay(std::numeric_limits<float>::quiet_NaN(), DelayType::Unscaled); }, "seconds"},
      {"negative milliseconds", [] { return Delay(-5ms); }, "seconds"},
      {"negative frames", [] { return DelayFrame(-1); }, "frames"},
      {"unknown delay type", [] { return Delay(1.0f, static_cast<DelayType>(7)); }, "delayType"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      (void)c.make();
      ADD_FAILURE() << "no error";
    } catch (const ArgumentOutOfRangeException& e) {
      EXPECT_EQ(e.ParamName(), c.param);
    }
  }
  EXPECT_THROW((void)WaitUntil(nullptr), EngineError);
  EXPECT_THROW((void)WaitWhile(nullptr), EngineError);
}

}  // namespace
}  // namespace engine::asynctest
