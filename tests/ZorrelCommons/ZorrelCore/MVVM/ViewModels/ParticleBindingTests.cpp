/*
 * Checks bindings that spawn one-shot particle effects and bindings that play, stop or colour a
 * particle system on their own object. One-shots treat the effect as a template: a trigger starts
 * a separate instance from a pool, so the tests count playing instances and not the template's
 * state. The start value counts as a trigger when it passes the condition. The other bindings act
 * on the system beside them, which Effect() creates in a stopped state.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Errors.h"
#include "Engine/Math/Gradient.h"
#include "ViewModelFixture.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Particles/VMParticles.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/TemplatePool.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Particles {
namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;

class ParticleTest : public vmtest::ViewModelTest {
 protected:
  // A particle system on a new view object that does not play by itself.
  ParticleSystem* Effect() {
    engine::GameObject* view = View();
    // Automatic playing has to be turned off before the system wakes. On an active object it could
    // start as soon as it is added, and the tests would no longer begin from a stopped state.
    view->SetActive(false);
    auto* particles = view->AddComponent<ParticleSystem>();
    particles->main().playOnAwake = false;
    view->SetActive(true);
    return particles;
  }
};

struct OneShotCase {
  int value;
  bool fires;
};

class IntOneShotTest : public ParticleTest, public ::testing::WithParamInterface<OneShotCase> {};

TEST_P(IntOneShotTest, MinModeFiresFromTheCondition) {
  ParticleSystem* fx = MakeEffect("Coins");
  auto* binding = Bind<VMParticleIntOneShot>("Int");
  binding->fx = fx;
  binding->mode = ComparsionMode::Min;
  binding->condition = 3;
  Frame();
  // The starting count fails the condition, so an instance found later can come from the value
  // under test alone.
  ASSERT_EQ(PlayingInstances(fx), 0);
  model->count.SetValue(GetParam().value);
  EXPECT_EQ(PlayingInstances(fx), GetParam().fires ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Values, IntOneShotTest,
                         ::testing::Values(OneShotCase{2, false}, OneShotCase{3, true}, OneShotCase{4, true},
                                           OneShotCase{5, true}));

TEST_F(ParticleTest, IntOneShotFiresAtStartForAPassingValueAndOverlapsWhilePlaying) {
  ParticleSystem* fx = MakeEffect("Coins");
  model->count.SetValue(5);
  auto* binding = Bind<VMParticleIntOneShot>("Int");
  binding->fx = fx;
  binding->mode = ComparsionMode::Min;
  binding->condition = 3;
  binding->transform()->SetPosition({1, 2, 3});
  binding->transform()->SetLocalScale({2, 2, 2});
  Frame();
  ASSERT_EQ(PlayingInstances(fx), 1);
  for (ParticleSystem* p : world.FindObjectsOfType<ParticleSystem>()) {
    // The search also returns the template and instances that are not playing. What remains must
    // carry the position and scale of the binding's object.
    if (p == fx || !p->isPlaying()) continue;
    EXPECT_EQ(p->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(p->transform()->localScale(), Vector3(2, 2, 2));
  }
  model->count.SetValue(6);
  EXPECT_EQ(PlayingInstances(fx), 2);
  // Twenty frames of 0.0625 s make 1.25 s, enough for both instances to finish. Both then have to
  // be back in the pool, hence the pooled count of 2.
  Frames(20);  // past the effect's second
  EXPECT_EQ(PlayingInstances(fx), 0);
  EXPECT_EQ(Pooling::TemplatePool<ParticleSystem>::Instance(fx).pooledCount(), 2);
}

TEST_F(ParticleTest, IntOneShotWithABadModeThrows) {
  auto* binding = Bind<VMParticleIntOneShot>("Int");
  binding->fx = MakeEffect("Coins");
  Frame();
  // Set after the first frame, so the start value is handled with a valid mode and the exception
  // comes from the SetValue below.
  binding->mode = static_cast<ComparsionMode>(-1);
  EXPECT_THROW(model->count.SetValue(1), engine::ArgumentOutOfRangeException);
}

// Both bindings share one template, so their instances add up: one from the starting false, none
// from true, then one for each of two events, 3 in total. The event binding fires nothing at
// start.
TEST_F(ParticleTest, BoolAndChannelOneShotsFireOnTheirTriggers) {
  ParticleSystem* fx = MakeEffect("Flash");
  auto* onFalse = Bind<VMParticleBoolOneShot>("Flag");
  onFalse->fx = fx;
  onFalse->condition = false;
  auto* onEvent = Bind<VMParticleOneShot>("Event");
  onEvent->fx = fx;
  Frame();
  EXPECT_EQ(PlayingInstances(fx), 1) << "the replay of false";
  model->flag.SetValue(true);
  EXPECT_EQ(PlayingInstances(fx), 1);
  model->event.Invoke();
  model->event.Invoke();
  EXPECT_EQ(PlayingInstances(fx), 3);
}

// The binding compares the wanted state with isPlaying() before it acts. Going from 2 to 3 passes
// Min 1 both times, yet the log keeps a single entry; without that check the effect would restart
// on every passing value.
TEST_F(ParticleTest, ParticleActivePlaysByFlagAndComparisonBindingsOnlyOnAChange) {
  ParticleSystem* byFlag = Effect();
  Bind<VMParticleActive>("Flag", byFlag->gameObject())->invert = true;
  ParticleSystem* byFloat = Effect();
  auto* floatBinding = Bind<VMParticleActiveFloat>("Float", byFloat->gameObject());
  floatBinding->mode = ComparsionMode::Min;
  floatBinding->condition = 1;
  Frame();
  EXPECT_TRUE(byFlag->isPlaying());
  EXPECT_FALSE(byFloat->isPlaying());
  EXPECT_TRUE(byFloat->log().empty()) << "not playing and failing: left alone";

  model->flag.SetValue(true);
  EXPECT_FALSE(byFlag->isPlaying());
  model->number.SetValue(2);
  EXPECT_TRUE(byFloat->isPlaying());
  model->number.SetValue(3);
  EXPECT_EQ(byFloat->log().size(), 1u) << "already playing: not played again";
  model->number.SetValue(0);
  EXPECT_FALSE(byFloat->isPlaying());
}

TEST_F(ParticleTest, ParticleActiveIntFollowsItsComparison) {
  ParticleSystem* particles = Effect();
  auto* binding = Bind<VMParticleActiveInt>("Int", particles->gameObject());
  binding->mode = ComparsionMode::Exact;
  binding->condition = 2;
  Frame();
  EXPECT_FALSE(particles->isPlaying());
  model->count.SetValue(2);
  EXPECT_TRUE(particles->isPlaying());
  model->count.SetValue(1);
  EXPECT_FALSE(particles->isPlaying());
}

TEST_F(ParticleTest, ColourBindingsSetTheStartColour) {
  ParticleSystem* particles = Effect();
  Bind<VMParticleColor>("Color", particles->gameObject());
  Frame();
  model->color.SetValue(Color(1, 0, 0, 1));
  EXPECT_EQ(particles->main().startColor, Color(1, 0, 0, 1));

  // A second system is used because both bindings write the start colour and would overwrite each
  // other on one object.
  ParticleSystem* graded = Effect();
  auto* gradient = Bind<VMParticleGradient>("Float", graded->gameObject());
  gradient->colorRange.SetKeys({{Color(0, 0, 0, 1), 0}, {Color(1, 1, 1, 1), 1}}, {});
  Frame();
  model->number.SetValue(0.5f);
  EXPECT_EQ(graded->main().startColor, gradient->colorRange.Evaluate(0.5f));
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Particles
