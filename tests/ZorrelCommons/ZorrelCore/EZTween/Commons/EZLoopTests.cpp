/*
 * Drives the looping curve component through world ticks and reads the result from the object's
 * transform. The component plays while it is enabled, so enabling, disabling and destroying are
 * the controls, and the runner's count shows whether a sequence was left behind.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Core.h"
#include "Engine/Math/Curve.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/Commons/EZLoop.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZRunner.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween::Commons {
namespace {

class EZLoopTest : public ::testing::Test {
 protected:
  EZLoopTest() {
    // The loop is already enabled here, before its curves are set; that is in time, as the first
    // tick comes later.
    loop = go->AddComponent<EZLoop>();
    loop->scaleX = engine::AnimationCurve::Linear(0, 1, 1, 2);
    loop->rotY = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);  // half a turn per pass
  }

  engine::World world;
  engine::LogCapture log;
  // Needs the world to exist, so it must stay declared after it.
  engine::GameObject* go = engine::GameObject::Create("Spinner");
  EZLoop* loop = nullptr;
};

// A pass lasts 1 second. At a quarter of it scaleX is 1.25 and rotY is 0.125 turns, or 45 degrees;
// y has no curve and keeps 1.
TEST_F(EZLoopTest, PlaysItsCurvesOnTheObjectEveryPass) {
  world.Tick(0.25f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.25f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().y, 1);
  EXPECT_NEAR(go->transform()->localEulerAngles().y, 45, 1e-3f);

  world.Tick(1.0f);  // one pass later, same point
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.25f);
}

// The object holds its last pose, 1.5, while disabled. A resumed pass would give 1.6 after 0.1 s,
// a fresh one gives 1.1.
TEST_F(EZLoopTest, DisablingStopsItAndEnablingStartsAFreshPass) {
  world.Tick(0.5f);
  loop->SetEnabled(false);
  world.Tick(0.25f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.5f);
  EXPECT_EQ(EZRunner::Current().runningCount(), 0);

  loop->SetEnabled(true);
  world.Tick(0.1f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.1f);
}

TEST_F(EZLoopTest, DestroyedLoopLeavesNothingRunning) {
  world.Tick(0.25f);
  engine::Object::Destroy(go);
  world.Tick(0.25f);
  world.Tick(0.25f);
  EXPECT_EQ(EZRunner::Current().runningCount(), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(EZLoopTest, NonPositiveDurationIsRefused) {
  loop->SetEnabled(false);
  // Changed while disabled, so the bad value is what the next enable meets.
  loop->duration = 0;
  loop->SetEnabled(true);
  world.Tick(0.25f);

  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "EZLoop: duration must be above 0"));
  EXPECT_EQ(EZRunner::Current().runningCount(), 0);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween::Commons
