/*
 * A particle system is stepped with fixed ticks so that its emission, lifetimes and state changes
 * can be counted exactly. Systems are built on inactive objects, configured, and then activated,
 * since activation is what may start them. The tests tell three states apart: emitting, playing,
 * and stopped, which also requires that no particle is left alive. Explicit calls are read back
 * from the system's log.
 */
#include "Engine/Rendering/ParticleSystem.h"

#include <gtest/gtest.h>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Rendering/RenderingTypes.h"

namespace engine {
namespace {

using Action = ParticleSystem::Action;

// Reduces the log to its actions, so a whole sequence can be compared without times and counts.
std::vector<Action> Actions(const ParticleSystem& ps) {
  std::vector<Action> out;
  for (const auto& e : ps.log()) out.push_back(e.action);
  return out;
}

// One frame of 0.1 s is 0.1 s of particle time.
class ParticleSystemTest : public ::testing::Test {
 protected:
  // The object is returned inactive: the caller finishes the settings and then activates it,
  // because play on awake acts at that moment.
  ParticleSystem* Make(const char* name, bool playOnAwake) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->main().playOnAwake = playOnAwake;
    return ps;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Tick(0.1f);
  }
  World world;
};

TEST_F(ParticleSystemTest, PlayOnAwakePlaysEachTimeTheObjectTurnsOn) {
  ParticleSystem* ps = Make("Hit", true);
  EXPECT_FALSE(ps->isPlaying());
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  ps->gameObject()->SetActive(false);  // stops and clears, unlogged
  EXPECT_FALSE(ps->isPlaying());
  ps->gameObject()->SetActive(true);
  EXPECT_EQ(Actions(*ps), (std::vector<Action>{Action::Play, Action::Play}));

  ParticleSystem* quiet = Make("Quiet", false);
  quiet->gameObject()->SetActive(true);
  EXPECT_FALSE(quiet->isPlaying());
  EXPECT_TRUE(quiet->log().empty());
}

TEST_F(ParticleSystemTest, OneShotStopsEmittingAfterItsDurationAndPlaysUntilItsParticlesDie) {
  ParticleSystem* ps = Make("Burst", false);
  ps->main().loop = false;
  ps->main().duration = 0.5f;
  ps->main().startLifetime = 0.35f;
  ps->emission().rateOverTime = 20;  // 2 per frame
  ps->gameObject()->SetActive(true);
  ps->Play();
  world.Tick(0.1f);  // Start runs; the first LateUpdate steps too
  EXPECT_EQ(ps->particleCount(), 2);
  // Five frames of 2 particles make 10, and 0.5 s reaches the duration of a system that does not
  // loop.
  Frames(4);  // 0.5 s in: emission is over
  EXPECT_EQ(ps->totalEmitted(), 10);
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  // Particles live 0.35 s, so those from the latest frames are still there although emission has
  // ended.
  EXPECT_GT(ps->particleCount(), 0);
  // Another 0.4 s outlasts the 0.35 s lifetime of even the youngest particle, and the system then
  // stops by itself.
  Frames(4);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->totalEmitted(), 10);
}

TEST_F(ParticleSystemTest, LoopingSystemPlaysUntilStoppedAndLiveParticlesRunOut) {
  ParticleSystem* ps = Make("Smoke", true);
  ps->main().duration = 0.3f;
  ps->main().startLifetime = 0.25f;
  ps->emission().rateOverTime = 10;
  ps->gameObject()->SetActive(true);
  Frames(20);
  EXPECT_TRUE(ps->isPlaying());
  // 20 frames are 2 s, and 10 per second gives 20; passing the 0.3 s duration again and again
  // neither loses nor adds particles.
  EXPECT_EQ(ps->totalEmitted(), 20);
  EXPECT_LT(ps->time(), 0.3f);  // wraps each cycle

  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_FALSE(ps->isStopped());  // particles still alive
  // 0.3 s is longer than the 0.25 s lifetime, so the last particle is gone by then.
  Frames(3);
  EXPECT_TRUE(ps->isStopped());
  EXPECT_EQ(ps->totalEmitted(), 20);
}

TEST_F(ParticleSystemTest, EmitClearAndTheLogWithTimes) {
  ParticleSystem* ps = Make("Sparks", false);
  ps->main().maxParticles = 5;
  // With automatic emission off, the count changes only through Emit and Clear.
  ps->emission().enabled = false;
  ps->gameObject()->SetActive(true);
  world.Tick(0.5f);
  ps->Emit(3);
  ps->Emit(4);  // only 2 fit
  EXPECT_EQ(ps->particleCount(), 5);
  world.Tick(0.5f);
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());  // Emit does not play

  ASSERT_EQ(ps->log().size(), 3u);
  EXPECT_EQ(ps->log()[0].action, Action::Emit);
  EXPECT_EQ(ps->log()[0].count, 3);
  EXPECT_FLOAT_EQ(ps->log()[0].time, 0.5f);
  EXPECT_EQ(ps->log()[1].count, 4);  // what was asked
  EXPECT_EQ(ps->log()[2].action, Action::Clear);
  EXPECT_FLOAT_EQ(ps->log()[2].time, 1.0f);
}

TEST_F(ParticleSystemTest, PlayAndStopReachActiveChildrenUnlessAskedNotTo) {
  ParticleSystem* root = Make("Effect", false);
  GameObject* childGo = GameObject::Create("Glow", root->transform());
  auto* child = childGo->AddComponent<ParticleSystem>();
  // Set while the root is still inactive; otherwise the child would start on its own and hide
  // whether the root's Play reached it.
  child->main().playOnAwake = false;
  GameObject* asleep = GameObject::Create("Asleep", root->transform());
  // Inactive in its own right, so it stays asleep when the root is activated below.
  asleep->SetActive(false);
  auto* sleeping = asleep->AddComponent<ParticleSystem>();
  root->gameObject()->SetActive(true);

  root->Play();
  EXPECT_TRUE(root->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  EXPECT_FALSE(sleeping->isPlaying());
  // Passing false limits the stop to this system, so the child started by the root's Play carries
  // on.
  root->Stop(false);
  EXPECT_FALSE(root->isPlaying());
  EXPECT_TRUE(child->isPlaying());
}

TEST(ParticleTemplateTest, TemplatePlaysWhenCreatedFromItsContent) {
  World world;
  RegisterRenderingTypes(world.Service<TypeRegistry>());
  GameObject* tpl = world.Service<AssetDatabase>().CreateTemplate("fx-hit", "Hit");
  auto* ps = tpl->AddComponent<ParticleSystem>();
  // Sets the values by field name from JSON, the way content does, instead of through main(). The
  // colour is red, green, blue, alpha, so [1, 0, 0, 1] has to equal Color::red.
  ASSERT_TRUE(SetField(*ps, "_main", R"({"duration": 1.5, "loop": false, "startColor": [1, 0, 0, 1]})"));
  EXPECT_FALSE(ps->isPlaying());  // templates are dormant

  // Passing the component copies its whole object and returns the matching component of the copy.
  // The copy is live, unlike its template, so it plays at once.
  ParticleSystem* copy = Instantiate(ps, Vector3{1, 2, 3}, Quaternion::identity);
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->isPlaying());
  EXPECT_FLOAT_EQ(copy->main().duration, 1.5f);
  EXPECT_FALSE(copy->main().loop);
  EXPECT_EQ(copy->main().startColor, Color::red);
  EXPECT_EQ(copy->transform()->position(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace engine
