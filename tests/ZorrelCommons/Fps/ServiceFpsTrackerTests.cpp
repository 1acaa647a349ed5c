/*
 * Drives the frame-time tracker with hand-picked ticks at time scale 0 and checks its shortest,
 * longest and smoothed delta before and after a Step.
 */
#include "ZorrelCommons/Runtime/Fps/ServiceFpsTracker.h"

#include <gtest/gtest.h>

#include "Engine/Core/Core.h"

namespace ZorrelCommons::Runtime::Fps {
namespace {

TEST(ServiceFpsTrackerTest, TracksExtremesAndASmoothedMeanOfUnscaledFrames) {
  engine::World world;
  auto* tracker = engine::GameObject::Create("Fps")->AddComponent<ServiceFpsTracker>();
  engine::Time::SetTimeScale(0);  // unscaled frames still count
  world.Tick(0.5f);
  EXPECT_FLOAT_EQ(tracker->MinDelta(), 0.5f) << "the first frame is the shortest so far, without a Step";
  // The mean starts at 0 and moves a tenth of the way to each frame: 0 + 0.5 x 0.1 = 0.05.
  EXPECT_FLOAT_EQ(tracker->MidDelta(), 0.05f);
  EXPECT_FLOAT_EQ(tracker->MaxDelta(), 0.5f);

  world.Tick(0.25f);
  tracker->Step();
  // Without the Step it would be 0.05 + 0.2 x 0.1 = 0.07.
  EXPECT_FLOAT_EQ(tracker->MidDelta(), 0.25f);
  EXPECT_FLOAT_EQ(tracker->MaxDelta(), 0);
  world.Tick(0.125f);
  world.Tick(0.5f);
  EXPECT_FLOAT_EQ(tracker->MinDelta(), 0.125f);
  EXPECT_FLOAT_EQ(tracker->MaxDelta(), 0.5f);
  EXPECT_FLOAT_EQ(tracker->MidDelta(), 0.25f + (0.125f - 0.25f) * 0.1f + (0.5f - (0.25f + (0.125f - 0.25f) * 0.1f)) * 0.1f);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Fps
