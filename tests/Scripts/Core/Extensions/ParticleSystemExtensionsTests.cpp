/*
 * Checks that playing an effect works on a copy of its template, placed at the given position plus
 * the effect's offset, and that the copy is destroyed once the delay has passed. The template
 * lives in a hidden scene and is not the object played. Engine handles are used to ask whether a
 * copy still exists after its destruction, when the plain pointer may no longer be read.
 */
#include <gtest/gtest.h>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Math/MathTestUtil.h"
#include "Scripts/Core/Extensions/ParticleSystemExtensions.h"

namespace Scripts::Core::Extensions {
namespace {

using engine::Quaternion;
using engine::Vector3;

class ParticleSystemExtensionsTest : public ::testing::Test {
 protected:
  ParticleSystemExtensionsTest() {
    engine::GameObject* go = engine::GameObject::CreateInScene("Sparks", world.CreateHiddenScene("Templates"));
    effectTemplate = go->AddComponent<engine::ParticleSystem>();
  }
  // Steps in frames of 0.1 s. The small margin absorbs the rounding of the summed floats, so 1.9 s
  // is 19 frames and not 20.
  void Tick(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) world.Tick(0.1f);
  }

  engine::World world;
  engine::ParticleSystem* effectTemplate = nullptr;
  Components::ParticleSystemExtended effect;
};

TEST_F(ParticleSystemExtensionsTest, PlaysACopyAtTheOffsetPositionAndDestroysItAfterTheDelay) {
  ASSERT_TRUE(engine::SetFieldRef(effect, "_effectTemplate", effectTemplate).Ok());
  ASSERT_TRUE(engine::SetField(effect, "_offset", "[0, 1, 0]").Ok());
  ASSERT_TRUE(engine::SetField(effect, "_destroyDelay", "2").Ok());
  engine::ParticleSystem* played = ParticleSystemExtensions::Play(effect, {3, 0, 0}, Quaternion::Euler(0, 90, 0));
  ASSERT_NE(played, nullptr);
  ASSERT_NE(played, effectTemplate);
  EXPECT_TRUE(Near(played->transform()->position(), Vector3(3, 1, 0)));
  EXPECT_LT(Quaternion::Angle(played->transform()->rotation(), Quaternion::Euler(0, 90, 0)), 0.01f);
  engine::Ref<engine::ParticleSystem> handle(played);
  Tick(1.9f);
  EXPECT_TRUE(handle.IsAlive());
  // The copy was alive at 1.9 s; three more frames bring the clock to 2.2 s, past the 2 s delay.
  Tick(0.3f);
  EXPECT_FALSE(handle.IsAlive());
}

TEST_F(ParticleSystemExtensionsTest, AnInactiveEffectPlaysNothing) {
  ASSERT_TRUE(engine::SetFieldRef(effect, "_effectTemplate", effectTemplate).Ok());
  ASSERT_TRUE(engine::SetField(effect, "_isActive", "false").Ok());
  // Counting objects catches a copy that was made but not returned.
  const size_t before = world.objectCount();
  EXPECT_EQ(ParticleSystemExtensions::Play(effect, {}, Quaternion::identity), nullptr);
  EXPECT_EQ(world.objectCount(), before);
}

TEST_F(ParticleSystemExtensionsTest, AMissingTemplateIsLoggedAndPlaysNothing) {
  engine::LogCapture log;
  EXPECT_EQ(ParticleSystemExtensions::Play(effect, {}, Quaternion::identity), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Log, "The effect template is missing"));
  // The lower-level call takes the null template directly and also gives null.
  EXPECT_EQ(ParticleSystemExtensions::SpawnAndDestroy(nullptr, {}, Quaternion::identity, 1), nullptr);
}

TEST_F(ParticleSystemExtensionsTest, SpawnAndDestroyStartsPlayingAtOnce) {
  // Playing on awake is switched off in the template, so the copy can be playing only because the
  // call started it.
  effectTemplate->main().playOnAwake = false;
  engine::ParticleSystem* spawned = ParticleSystemExtensions::SpawnAndDestroy(effectTemplate, {1, 2, 3}, Quaternion::identity, 0.5f);
  ASSERT_NE(spawned, nullptr);
  EXPECT_TRUE(spawned->isPlaying());
  EXPECT_TRUE(Near(spawned->transform()->position(), Vector3(1, 2, 3)));
  engine::Ref<engine::ParticleSystem> handle(spawned);
  Tick(0.7f);
  EXPECT_FALSE(handle.IsAlive());
}

}  // namespace
}  // namespace Scripts::Core::Extensions
