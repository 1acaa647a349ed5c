/*
 * Plays one-shot particle effects through PoolingExt and checks where they appear and when they go
 * back to their pool. The fixture builds a template that lasts 2 s and does not loop; PlayOneShot
 * takes an instance from the pool of that template, and ticking the world brings it back once its
 * duration has passed in scaled time. The tests read the outcome from the pool's count of waiting
 * instances.
 */
#include <gtest/gtest.h>

#include "Engine/Async/Task.h"
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Pooling {
namespace {

using engine::ParticleSystem;

class OneShotTest : public ::testing::Test {
 protected:
  OneShotTest() {
    world.Service<engine::TypeRegistry>().Component<ParticleSystem>("ParticleSystem");
    engine::GameObject* root = world.Service<engine::AssetDatabase>().CreateTemplate("sparks", "Sparks");
    sparks = root->AddComponent<ParticleSystem>();
    sparks->main().duration = 2;
    sparks->main().loop = false;
    sparks->main().playOnAwake = false;
  }

  TemplatePool<ParticleSystem>& Pool() { return TemplatePool<ParticleSystem>::Instance(sparks); }
  // Finds the first particle system that is not the template. It does not look at isPlaying, so a
  // test that cares checks that itself.
  ParticleSystem* Playing() const {
    for (ParticleSystem* p : world.FindObjectsOfType<ParticleSystem>())
      if (p != sparks) return p;
    return nullptr;
  }
  // Runs frames of dt until the pool has an instance back; returns how many it took.
  int FramesUntilReturned(float dt, int limit = 100) {
    for (int i = 1; i <= limit; ++i) {
      world.Tick(dt);
      if (Pool().pooledCount() == 1) return i;
    }
    return -1;
  }

  engine::World world;
  ParticleSystem* sparks = nullptr;
};

TEST_F(OneShotTest, PlaysAtThePlaceAndReturnsAfterTheDurationInGameTime) {
  PoolingExt::PlayOneShot(sparks, engine::Vector3(1, 2, 3));

  ParticleSystem* fx = Playing();
  ASSERT_NE(fx, nullptr);
  EXPECT_EQ(fx->transform()->position(), engine::Vector3(1, 2, 3));
  EXPECT_TRUE(fx->isPlaying());

  // Four frames of 0.5 s add up to the 2 s duration.
  EXPECT_EQ(FramesUntilReturned(0.5f), 4);
  EXPECT_FALSE(fx->gameObject()->activeSelf());
}

TEST_F(OneShotTest, SlowerGameTimeKeepsTheEffectOutLonger) {
  engine::Time::SetTimeScale(0.5f);
  PoolingExt::PlayOneShot(sparks, engine::Vector3());
  // At half speed a 0.5 s frame advances game time by 0.25 s, so the same 2 s take eight frames.
  EXPECT_EQ(FramesUntilReturned(0.5f), 8);
}

TEST_F(OneShotTest, PausedGameHoldsTheEffect) {
  PoolingExt::PlayOneShot(sparks, engine::Vector3());
  engine::Time::SetTimeScale(0);
  // Twenty frames are 10 s of unscaled time, five times the duration, yet with a time scale of 0
  // none of it counts.
  EXPECT_EQ(FramesUntilReturned(0.5f, 20), -1);
}

TEST_F(OneShotTest, NextOneShotReusesTheReturnedInstance) {
  PoolingExt::PlayOneShot(sparks, engine::Vector3());
  ParticleSystem* first = Playing();
  ASSERT_EQ(FramesUntilReturned(1), 2);

  PoolingExt::PlayOneShot(sparks, engine::Vector3(5, 0, 0));
  EXPECT_EQ(Playing(), first);
  EXPECT_EQ(first->transform()->position(), engine::Vector3(5, 0, 0));
}

// The coroutine holds done by reference, so the caller's variable must live until the task has
// ended. The flag is set after the co_await, which ties it to the end of the one-shot and not to
// its start.
engine::Task<void> PlayAndNote(ParticleSystem* sparks, bool& done) {
  co_await PoolingExt::PlayOneShot(sparks, engine::Vector3(0, 1, 0), engine::Quaternion::Euler(0, 90, 0),
                                   engine::Vector3(2, 2, 2));
  done = true;
}

TEST_F(OneShotTest, PlacedOneShotTaskEndsWhenTheInstanceIsBack) {
  bool done = false;
  PlayAndNote(sparks, done).Forget();

  // Read before a tick: the task has already run up to its first wait, so the instance exists and
  // has its pose.
  ParticleSystem* fx = Playing();
  ASSERT_NE(fx, nullptr);
  EXPECT_NEAR(fx->transform()->eulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(fx->transform()->localScale(), engine::Vector3(2, 2, 2));

  world.Tick(1.5f);
  EXPECT_FALSE(done);
  // 1.5 s plus 0.5 s reaches the 2 s duration exactly; both values are exact in binary, so the sum
  // has no rounding error.
  world.Tick(0.5f);
  EXPECT_TRUE(done);
  EXPECT_EQ(Pool().pooledCount(), 1);
}

TEST_F(OneShotTest, EffectDestroyedWhileOutIsNotReturned) {
  PoolingExt::PlayOneShot(sparks, engine::Vector3());
  engine::Object::DestroyImmediate(Playing()->gameObject());
  // Four seconds are twice the duration. The count staying away from 1 shows that the destroyed
  // instance never becomes available for reuse.
  EXPECT_EQ(FramesUntilReturned(1, 4), -1);
}

TEST_F(OneShotTest, MissingTemplateIsReported) {
  engine::LogCapture log;
  PoolingExt::PlayOneShot(nullptr, engine::Vector3());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "PoolingExt.PlayOneShot: the particle template is missing"));
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::Pooling
