/*
 * Runs the scale, pop and shake shortcuts on one box in a test world and samples the transform
 * between frames. A shortcut applies its starting state during the call, and the rest happens as
 * the world is ticked, so tests check once right after the call and again after some frames. Times
 * are chosen to fall clearly before or after a tween's end. Several tests destroy the object or
 * start a second tween midway, to show that nothing keeps running or logs a complaint.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "Engine/Core/Core.h"
#include "Engine/Content/References.h"
#include "Engine/Math/MathTestUtil.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"

namespace Scripts::Animations {
namespace {

using engine::Tween;
using engine::Vector3;

class AnimationShortCutsTest : public ::testing::Test {
 protected:
  void Tick(float seconds, float dt = 0.05f) {
    // Rounded rather than truncated: a float quotient can land just under a whole number, and
    // truncation would then lose a frame. 0.25 / 0.05 gives 5 frames.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }
  Vector3 Scale() const { return box->localScale(); }

  // Declared before go and box, because members are initialised in order and the box is created
  // without being handed a world.
  engine::World world{99};
  engine::GameObject* go = engine::GameObject::Create("Box");
  engine::Transform* box = go->transform();
};

TEST_F(AnimationShortCutsTest, EnableAnimationSwitchesOnAndGrowsFromZeroInItsDuration) {
  go->SetActive(false);
  Tween tween = AnimationShortCuts::EnableAnimation(box, {2, 2, 2}, 0.4f);
  EXPECT_TRUE(go->activeSelf());
  // The scale is already zero before the first tick, so the object is not shown at its old size
  // for a frame.
  EXPECT_EQ(Scale(), Vector3::zero);
  Tick(0.2f);
  EXPECT_GT(Scale().x, 0.0f);
  EXPECT_LT(Scale().x, 2.0f);
  EXPECT_TRUE(tween.IsActive());
  // This brings the total to 0.45 s, one frame past the 0.4 s duration, so rounding in the summed
  // frame times cannot leave the tween unfinished.
  Tick(0.25f);
  EXPECT_TRUE(Near(Scale(), Vector3(2, 2, 2)));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(AnimationShortCutsTest, EnableAnimationToTheTransformsOwnScaleGrowsBackToIt) {
  box->SetLocalScale({1.5f, 1.5f, 1.5f});
  go->SetActive(false);
  // The end scale is read from the same transform that the call sets to zero. It has to be taken
  // before that reset, or the box would grow from zero to zero.
  AnimationShortCuts::EnableAnimation(box, box->localScale(), 0.4f);
  EXPECT_EQ(Scale(), Vector3::zero);
  Tick(0.45f);
  EXPECT_TRUE(Near(Scale(), Vector3(1.5f, 1.5f, 1.5f)));
}

TEST_F(AnimationShortCutsTest, EnableAnimationRelativeGrowsFromTheCurrentScale) {
  box->SetLocalScale({0.5f, 0.5f, 0.5f});
  go->SetActive(false);
  // Linear easing makes the halfway value easy to work out: after 0.2 s of 0.4 s the scale is 0.5
  // + (1 - 0.5) * 0.5 = 0.75.
  AnimationShortCuts::EnableAnimationRelative(box, {1, 1, 1}, 0.4f).SetEase(engine::Ease::Linear);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_TRUE(Near(Scale(), Vector3(0.5f, 0.5f, 0.5f)));
  Tick(0.2f);
  EXPECT_TRUE(Near(Scale(), Vector3(0.75f, 0.75f, 0.75f), 1e-3f));
  Tick(0.25f);
  EXPECT_TRUE(Near(Scale(), Vector3(1, 1, 1)));
}

TEST_F(AnimationShortCutsTest, DisableAnimationShrinksInItsDurationThenSwitchesOff) {
  AnimationShortCuts::DisableAnimation(box, 0.3f);
  // At 0.25 s of 0.3 s the box must still be visible; switching it off early would cut the
  // shrinking short.
  Tick(0.25f);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_GT(Scale().x, 0.0f);
  Tick(0.1f);
  EXPECT_EQ(Scale(), Vector3::zero);
  EXPECT_FALSE(go->activeSelf());
}

TEST_F(AnimationShortCutsTest, DisableAnimationOnAnObjectDestroyedMidTweenLeavesNothingRunning) {
  engine::LogCapture log;
  Tween tween = AnimationShortCuts::DisableAnimation(box, 0.3f);
  // The object dies at 0.1 s of 0.3 s, before the step that would switch it off. The later wait of
  // 0.5 s runs well past the planned end, so a leftover step would show up in the log.
  Tick(0.1f);
  engine::Object::Destroy(go);
  Tick(0.05f);
  EXPECT_FALSE(tween.IsActive());
  Tick(0.5f);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

TEST_F(AnimationShortCutsTest, EveryShortcutDiesWithItsObject) {
  // Wraps the different signatures in one call shape, so the same destroy check runs for them all.
  struct Row {
    const char* name;
    std::function<Tween(engine::Transform*)> start;
  };
  const Row rows[] = {
      {"EnableAnimation", [](engine::Transform* t) { return AnimationShortCuts::EnableAnimation(t, Vector3::one, 0.4f); }},
      {"EnableAnimationRelative",
       [](engine::Transform* t) { return AnimationShortCuts::EnableAnimationRelative(t, {2, 2, 2}, 0.4f); }},
      {"DisableAnimation", [](engine::Transform* t) { return AnimationShortCuts::DisableAnimation(t, 0.3f); }},
      {"PopEffect", [](engine::Transform* t) { return AnimationShortCuts::PopEffect(t, 1.1f, 0.1f); }},
      {"PerformShake", [](engine::Transform* t) { return AnimationShortCuts::PerformShake(t, ShakeSettings{}); }},
  };
  for (const Row& row : rows) {
    engine::LogCapture log;
    engine::GameObject* target = engine::GameObject::Create(row.name);
    Tween tween = row.start(target->transform());
    // One frame makes sure the tween is really running first; otherwise its being inactive later
    // would prove nothing.
    world.Tick(0.05f);
    ASSERT_TRUE(tween.IsActive()) << row.name;
    engine::Object::Destroy(target);
    world.Tick(0.05f);
    EXPECT_FALSE(tween.IsActive()) << row.name;
    Tick(0.5f);
    // Counts entries of any type, so even a plain message fails the row.
    EXPECT_EQ(log.Entries().size(), 0u) << row.name;
  }
}

TEST_F(AnimationShortCutsTest, TheShortPopAssumesAUnitScaleAndPulsesToTheFactor) {
  box->SetLocalScale({2, 2, 2});
  Tween pop = AnimationShortCuts::PopEffect(box, 1.1f, 0.1f);
  // The scale of 2 is replaced by 1 at once; this overload takes a factor and no regular scale.
  EXPECT_EQ(Scale(), Vector3::one);
  float largest = 0;
  // Five frames make 0.25 s, which covers both 0.1 s halves and one spare frame.
  for (int i = 0; i < 5; ++i) {
    world.Tick(0.05f);
    largest = std::max(largest, Scale().x);
    EXPECT_GE(Scale().x, 1.0f - 1e-5f);
    EXPECT_LE(Scale().x, 1.1f + 1e-5f);
  }
  // The turning point at 0.1 s falls on the second frame, so sampling once a frame does catch the
  // peak.
  EXPECT_NEAR(largest, 1.1f, 1e-3f);
  // Two halves of 0.1 s: out and back to the regular scale.
  EXPECT_TRUE(Near(Scale(), Vector3::one));
  EXPECT_FALSE(pop.IsActive());
}

TEST_F(AnimationShortCutsTest, PopWithDoKillInterruptsAShowTween) {
  AnimationShortCuts::EnableAnimation(box, {1, 1, 1}, 0.4f);
  Tick(0.1f);
  ASSERT_LT(Scale().x, 1.0f);
  // The true flag ends the tweens already on the box, and 2 is the number of loops: one out and
  // one back.
  AnimationShortCuts::PopEffect(box, {1, 1, 1}, 1.5f, 0.1f, true, 2, engine::Ease::OutQuad);
  EXPECT_EQ(Scale(), Vector3::one);
  // The total is now 0.35 s, still inside the 0.4 s show tween, which is why a survivor would be
  // noticed.
  Tick(0.25f);
  // The show tween would still be growing the box if it had survived.
  EXPECT_TRUE(Near(Scale(), Vector3::one));
}

TEST_F(AnimationShortCutsTest, PopWithoutDoKillLeavesOtherTweensRunning) {
  Tween move = Tween::LocalMove(box, {1, 0, 0}, 1.0f);
  // The same pop with the flag off. The move lasts 1 s, so after 0.2 s it is inactive only if the
  // pop stopped it.
  AnimationShortCuts::PopEffect(box, {1, 1, 1}, 1.5f, 0.1f, false, 2, engine::Ease::OutQuad);
  Tick(0.2f);
  EXPECT_TRUE(move.IsActive());
}

TEST_F(AnimationShortCutsTest, AnEndlessPopRunsUntilItsObjectDies) {
  // A loop count of -1 means no end. The 2 s wait would hold ten full pulses of 0.2 s.
  Tween pop = AnimationShortCuts::PopEffect(box, {1, 1, 1}, 1.2f, 0.1f, true, -1, engine::Ease::OutQuad);
  Tick(2.0f);
  EXPECT_TRUE(pop.IsActive());
  engine::Object::Destroy(go);
  Tick(0.1f);
  EXPECT_FALSE(pop.IsActive());
}

TEST_F(AnimationShortCutsTest, ShakeTurnsTheObjectAndEndsWhereItStarted) {
  box->SetLocalRotation(engine::Quaternion::Euler(0, 30, 0));
  ShakeSettings settings;
  // Written by field name as text. The strength is on y alone, the axis the box is already turned
  // about.
  ASSERT_TRUE(engine::SetField(settings, "_strength", "[0, 40, 0]").Ok());
  Tween shake = AnimationShortCuts::PerformShake(box, settings);
  float largest = 0;
  for (int i = 0; i < 10; ++i) {
    world.Tick(0.05f);
    // Measured from the starting turn of 30 degrees, not from identity, or the peak would be over
    // 1 without any shake.
    largest = std::max(largest, engine::Quaternion::Angle(box->localRotation(), engine::Quaternion::Euler(0, 30, 0)));
  }
  EXPECT_GT(largest, 1.0f);
  EXPECT_FALSE(shake.IsActive());
  EXPECT_LT(engine::Quaternion::Angle(box->localRotation(), engine::Quaternion::Euler(0, 30, 0)), 0.01f);
}

TEST_F(AnimationShortCutsTest, ANullTransformIsLoggedAndGivesANullTween) {
  engine::LogCapture log;
  EXPECT_FALSE(AnimationShortCuts::EnableAnimation(nullptr, Vector3::one, 0.4f).IsActive());
  EXPECT_FALSE(AnimationShortCuts::DisableAnimation(nullptr, 0.3f).IsActive());
  EXPECT_FALSE(AnimationShortCuts::PopEffect(nullptr, 1.1f, 0.1f).IsActive());
  // One error for each of the three calls. The returned tween can still be asked whether it is
  // active.
  EXPECT_EQ(log.Count(engine::LogType::Error), 3);
}

// Pins the values that a settings object has before any field is loaded; PerformShake is also
// called with such an object above.
TEST(AnimationSettingsTest, Defaults) {
  const ShakeSettings shake;
  EXPECT_FLOAT_EQ(shake.Duration(), 0.4f);
  EXPECT_EQ(shake.Ease(), engine::Ease::OutQuad);
  EXPECT_EQ(shake.Strength(), Vector3(1, 1, 1));
  EXPECT_EQ(shake.Vibrato(), 10);
  EXPECT_FLOAT_EQ(shake.Randomness(), 90);
  EXPECT_TRUE(shake.FadeOut());
  EXPECT_EQ(shake.RandomnessMode(), engine::ShakeRandomnessMode::Full);
}

}  // namespace
}  // namespace Scripts::Animations
