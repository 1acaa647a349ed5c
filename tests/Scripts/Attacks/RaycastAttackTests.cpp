/*
 * Fires raycast attacks at dummies and walls and checks who is hit, how often and where effects
 * appear. A test builds a settings asset with MakeSettings, wraps it with MakeAttack and calls
 * PerformAttack on a target. The outcome is read from the hits recorded by the receivers and from
 * the particle systems left in the scene. The rays themselves are seen only through their muzzle
 * effects, whose number and forward direction tell how many were cast and where they pointed.
 */
#include "Scripts/Attacks/Base/Raycast/RaycastAttack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Scripts/Attacks/AttackTestSupport.h"

namespace Scripts::Attacks::Testing {
namespace {

using Base::Raycast::RaycastAttack;
using Base::Raycast::RaycastAttackSettings;

class RaycastAttackTest : public AttackFixture {
 protected:
  // Rays from the origin towards +z; the muzzle effect of each ray shows its direction.
  RaycastAttackSettings* MakeSettings(int shotCount, bool useSpread, const std::string& spreadFactor = "[0,0,0]") {
    // The counter gives each settings asset its own id, so one test can make several.
    auto* settings = AddAsset<RaycastAttackSettings>("raycast" + std::to_string(++made));
    // Fields are written by name from text, which the compiler cannot check, so each result is
    // checked here instead.
    EXPECT_TRUE(engine::SetField(*settings, "_shotCount", std::to_string(shotCount)).Ok());
    EXPECT_TRUE(engine::SetField(*settings, "_useSpread", useSpread ? "true" : "false").Ok());
    EXPECT_TRUE(engine::SetField(*settings, "_spreadFactor", spreadFactor).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*settings, "_muzzleEffect", MakeEffectTemplate("Flash")).Ok());
    return settings;
  }

  std::unique_ptr<RaycastAttack> MakeAttack(RaycastAttackSettings* settings) {
    auto attack = std::make_unique<RaycastAttack>(settings, engine::Physics::AllLayers, muzzle, damage, shooter);
    // Setup runs here, so tests get an attack that is ready for PerformAttack.
    attack->Setup();
    return attack;
  }

  // Directions come in the order Effects returns them; the fan test relies on that being the order
  // in which the rays were cast.
  std::vector<engine::Vector3> FlashDirections() const {
    std::vector<engine::Vector3> out;
    for (engine::ParticleSystem* effect : Effects("Flash")) out.push_back(effect->transform()->forward());
    return out;
  }

  int made = 0;
};

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(RaycastAttackTest, AFanSpreadsTheRaysFromMinusFactorStoppingOneStepShortOfPlusFactor) {
  struct Case {
    const char* label;
    int shotCount;
    std::string factor;
    std::vector<float> offsetsX;
  };
  // Ray i of n is expected at -factor + i * 2 * factor / n. With factor 1 and three rays that
  // gives -1, -1/3 and 1/3. A single ray has only i = 0, so it goes to -0.5 and not straight
  // ahead.
  const Case cases[] = {
      {"three rays", 3, "[1,0,0]", {-1.0f, -1.0f / 3, 1.0f / 3}},
      {"one ray takes -factor", 1, "[0.5,0,0]", {-0.5f}},
  };
  Dummy* target = MakeTarget("Far Target", {0, 0, 50});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Flashes of the previous case must be gone at once; otherwise the first case's three would be
    // counted with the second case's one.
    for (engine::ParticleSystem* effect : Effects("Flash")) engine::Object::DestroyImmediate(effect->gameObject());
    // The attack is a temporary that dies at the end of this statement, so the effects read below
    // have to outlive it.
    MakeAttack(MakeSettings(c.shotCount, true, c.factor))->PerformAttack(*target);
    const std::vector<engine::Vector3> directions = FlashDirections();
    // A fatal check, because the loop indexes offsetsX by the number of directions found.
    ASSERT_EQ(directions.size(), c.offsetsX.size());
    // The aim at a target 50 away is (0, 0, 1); each ray adds its offset.
    for (size_t i = 0; i < directions.size(); ++i)
      ExpectNear(directions[i], engine::Vector3(c.offsetsX[i], 0, 1).normalized());
  }
}

TEST_F(RaycastAttackTest, RaysHittingOneReceiverDamageItOnceWithTheCurrentDamage) {
  Dummy* target = MakeTarget("Target", {0, 0, 5});
  Dummy* other = MakeTarget("Beside", {3, 0, 5});
  // Two rays with factor 0.02 get offsets -0.02 and 0. At distance 5 they are about 0.1 apart, so
  // both strike the same dummy and neither comes near the one at x = 3.
  auto attack = MakeAttack(MakeSettings(2, true, "[0.02,0,0]"));
  // Changed after the attack was made, so the expected 40 shows that damage is read when firing,
  // not when constructing.
  damage->SetCurrentValue(40);

  attack->PerformAttack(*target);

  ASSERT_EQ(ReceiverOf(target).hits.size(), 1u);
  EXPECT_EQ(ReceiverOf(target).hits[0].sender, shooter);
  EXPECT_FLOAT_EQ(ReceiverOf(target).hits[0].damage, 40);
  EXPECT_TRUE(ReceiverOf(other).hits.empty());
  EXPECT_EQ(Effects("Flash").size(), 2u) << "one muzzle effect per ray";
}

TEST_F(RaycastAttackTest, AShotThatHitsNoReceiverDamagesNobodyButShowsItsMuzzleEffects) {
  Dummy* target = MakeTarget("Target", {0, 0, 5});
  // The wall covers the line to the target and has no receiver, so it stops the rays without
  // recording anything.
  MakeWall("Wall", {0, 0, 2}, {4, 4, 0.2f}, false);
  MakeAttack(MakeSettings(3, false))->PerformAttack(*target);
  EXPECT_TRUE(ReceiverOf(target).hits.empty());
  EXPECT_EQ(Effects("Flash").size(), 3u);
}

TEST_F(RaycastAttackTest, AMuzzleInsideTheTargetsCapsuleCastsAgainFromBehindIt) {
  // Distance 0.2, radius 0.5: the second ray starts 1.05 x 0.5 - 0.2 = 0.325 times the aim (length
  // 0.2) behind the muzzle, at z = -0.065: past the near board, short of the far one.
  Dummy* target = MakeTarget("Target", {0, 0, 0.2f}, 0.5f);
  // The boards lie on either side of the second ray's start: the near one fills z = -0.035 to
  // -0.025, the far one -0.105 to -0.095. A ray from the muzzle would miss both, and one starting
  // too far back would meet the far board first.
  engine::BoxCollider* nearBoard = MakeWall("Near", {0, 0, -0.03f}, {0.1f, 0.1f, 0.01f}, true);
  engine::BoxCollider* farBoard = MakeWall("Far", {0, 0, -0.1f}, {0.1f, 0.1f, 0.01f}, true);

  MakeAttack(MakeSettings(1, false))->PerformAttack(*target);

  EXPECT_EQ(ReceiverOf(nearBoard).hits.size(), 1u);
  EXPECT_TRUE(ReceiverOf(farBoard).hits.empty());
  // The capsule reaches back to z = 0.2 - 0.5 = -0.3, so the second start at -0.065 is still
  // inside it.
  EXPECT_TRUE(ReceiverOf(target).hits.empty()) << "a ray starting inside a collider does not hit it";
}

TEST_F(RaycastAttackTest, HitsSpawnTheHitEffectFacingTheNormalAndIgnoreTriggers) {
  Dummy* target = MakeTarget("Target", {0, 0, 5});
  // The trigger has a receiver and blocks the line to the target, so a ray that counted triggers
  // would record its hit here.
  engine::BoxCollider* trigger = MakeWall("Trigger", {0, 0, 2}, {4, 4, 0.2f}, true);
  trigger->SetIsTrigger(true);
  RaycastAttackSettings* settings = MakeSettings(1, false);
  ASSERT_TRUE(engine::SetFieldRef(*settings, "_hitEffect", MakeEffectTemplate("Sparks")).Ok());

  MakeAttack(settings)->PerformAttack(*target);

  EXPECT_TRUE(ReceiverOf(trigger).hits.empty());
  EXPECT_EQ(ReceiverOf(target).hits.size(), 1u);
  const std::vector<engine::ParticleSystem*> sparks = Effects("Sparks");
  ASSERT_EQ(sparks.size(), 1u);
  // The ray meets the near side of the target at z = 5 - 0.5 = 4.5, where the normal points back
  // along -z.
  ExpectNear(sparks[0]->transform()->position(), {0, 0, 4.5f});
  ExpectNear(sparks[0]->transform()->forward(), {0, 0, -1});
  // Nothing in the test destroys the effect; it has to be gone by itself after this time.
  Tick(5.1f);
  EXPECT_TRUE(Effects("Sparks").empty());
}

}  // namespace
}  // namespace Scripts::Attacks::Testing
