/*
 * These tests step a countdown display through fixed frames and check its label, its visibility
 * and how often its callback runs. The fixture builds the display, its number label and the skip
 * zone in a small world, links display and zone to each other, runs one frame, then hides both. A
 * test then calls PrepareTimer before StartTimer, and the calls counter shows whether the end, a
 * skip or a stop fired the callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/Serialization/Fields.h"
#include "Engine/Content/References.h"
#include "Scripts/TowerDefence/Triggers/SkipTimerTrigger.h"
#include "Scripts/UI/UiTimerDisplay.h"

namespace Scripts::UI {
namespace {

// Four frames make one second, and 0.25 is exact in binary, so summed frames land on whole seconds
// without rounding drift.
constexpr float kDt = 0.25f;

class UiTimerDisplayTest : public ::testing::Test {
 protected:
  UiTimerDisplayTest() {
    engine::GameObject* object = engine::CreateUIObject("Countdown");
    label = engine::CreateUIObject("Number", object->transform())->AddComponent<engine::TextLabel>();
    timer = object->AddComponent<UiTimerDisplay>();
    EXPECT_TRUE(engine::SetFieldRef(*timer, "_text", label).Ok());
    skip = engine::GameObject::Create("Skip Zone")->AddComponent<TowerDefence::Triggers::SkipTimerTrigger>();
    // Display and zone each need the other, so both components must exist before either Construct
    // call.
    skip->Construct(*timer);
    timer->Construct(*skip);
    // Started once, as in a scene that has run a frame.
    world.Tick(kDt);
    // Both start hidden, so a test that later finds them active knows StartTimer showed them.
    object->SetActive(false);
    skip->gameObject()->SetActive(false);
  }
  // The label each frame until the countdown hides, with the callback's frame marked.
  std::vector<std::string> Run(int frames) {
    std::vector<std::string> seen;
    // The check comes before the tick, so the text of the frame that hides the display is still
    // recorded; the frame limit ends the loop if it never hides.
    for (int i = 0; i < frames && timer->gameObject()->activeSelf(); ++i) {
      world.Tick(kDt);
      seen.push_back(label->text());
    }
    return seen;
  }

  engine::World world;
  engine::TextLabel* label = nullptr;
  UiTimerDisplay* timer = nullptr;
  TowerDefence::Triggers::SkipTimerTrigger* skip = nullptr;
  int calls = 0;
};

TEST_F(UiTimerDisplayTest, CountsWholeSecondsDownAndRunsTheCallbackOnceAtZero) {
  timer->PrepareTimer(3, [this] { ++calls; });
  timer->StartTimer();
  EXPECT_EQ(label->text(), "3");
  EXPECT_TRUE(skip->gameObject()->activeSelf());

  // The pop ends within the first frame, which already counts toward the first second.
  const std::vector<std::string> seen = Run(40);
  // Twelve frames make 3 seconds: frames 1 to 3 end before 1.0 s and show 3, frame 4 reaches 1.0 s
  // and shows 2, frame 8 shows 1 and frame 12 shows 0.
  EXPECT_EQ(seen, (std::vector<std::string>{"3", "3", "3", "2", "2", "2", "2", "1", "1", "1", "1", "0"}));
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timer->gameObject()->activeSelf());
  EXPECT_TRUE(timer->IsStopped());
}

TEST_F(UiTimerDisplayTest, SkippingRunsTheCallbackAtOnceAndNeverAgain) {
  timer->PrepareTimer(3, [this] { ++calls; });
  timer->StartTimer();
  Run(5);
  ASSERT_EQ(label->text(), "2");

  timer->SkipCooldown();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timer->gameObject()->activeSelf());
  timer->SkipCooldown();
  // Twenty frames are 5 seconds, longer than the whole count of 3, so a countdown still running
  // would have fired again.
  for (int i = 0; i < 20; ++i) world.Tick(kDt);
  EXPECT_EQ(calls, 1);
}

TEST_F(UiTimerDisplayTest, AStoppedCountdownIgnoresStartUntilPreparedAgain) {
  timer->PrepareTimer(2, [this] { ++calls; });
  timer->StopTimer();
  timer->StartTimer();
  EXPECT_FALSE(timer->gameObject()->activeSelf());

  timer->PrepareTimer(1, [this] { ++calls; });
  timer->StartTimer();
  EXPECT_TRUE(timer->gameObject()->activeSelf());
  Run(10);
  EXPECT_EQ(calls, 1);
}

TEST_F(UiTimerDisplayTest, TimeScaleZeroHoldsTheCount) {
  timer->PrepareTimer(2, [this] { ++calls; });
  timer->StartTimer();
  world.Tick(kDt);
  engine::Time::SetTimeScale(0);
  // Fifty frames would be 12.5 seconds at normal scale, far past the 2 second count.
  for (int i = 0; i < 50; ++i) world.Tick(kDt);
  EXPECT_EQ(timer->Cooldown(), 2);
  engine::Time::SetTimeScale(1);
  Run(20);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Scripts::UI
