/*
 * Swings a melee attack once and reads which receivers were hit. The hit area is a sphere placed
 * at an offset in the start point's local space and filtered by a layer mask; the target passed to
 * PerformAttack does not widen it. Setup is called before the swing in both tests.
 */
#include "Scripts/Attacks/Base/Melee/MeleeAttack.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/Scripts/Attacks/AttackTestSupport.h"

namespace Scripts::Attacks::Testing {
namespace {

using Base::Melee::MeleeAttack;
using Base::Melee::MeleeAttackSettings;

class MeleeAttackTest : public AttackFixture {
 protected:
  MeleeAttackSettings* MakeSettings(float radius, const std::string& offset) {
    auto* settings = AddAsset<MeleeAttackSettings>("melee");
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_TRUE(engine::SetField(*settings, "_overlapRadius", std::to_string(radius)).Ok());
    EXPECT_TRUE(engine::SetField(*settings, "_overlapOffset", offset).Ok());
    return settings;
  }
};

TEST_F(MeleeAttackTest, HitsEveryReceiverInTheSphereAtTheStartPointsLocalOffsetWhateverTheTarget) {
  constexpr int EnemyLayer = 8;
  // The muzzle faces +x, so the local offset (0, 0, 2) lies at world (2, 0, 0).
  muzzle->SetRotation(engine::Quaternion::Euler(0, 90, 0));
  // Measured from the sphere's centre at (2, 0, 0) with radius 0.8, Inside is 0.5 away and Also
  // Inside 0.6. Outside stands where the offset would land if the muzzle's rotation were ignored.
  Dummy* inside = MakeTarget("Inside", {2.5f, 0, 0});
  Dummy* alsoInside = MakeTarget("Also Inside", {2, 0, 0.6f});
  Dummy* outside = MakeTarget("Outside", {0, 0, 2});
  // Just 0.3 from the centre, so nothing but the layer mask keeps it from being hit.
  Dummy* otherLayer = MakeTarget("Other Layer", {2, 0, -0.3f});
  for (Dummy* unit : {inside, alsoInside, outside}) unit->gameObject()->SetLayer(EnemyLayer);

  MeleeAttack attack(MakeSettings(0.8f, "[0,0,2]"), 1 << EnemyLayer, muzzle, damage, shooter);
  attack.Setup();
  // Aimed at the one enemy that is out of reach.
  attack.PerformAttack(*outside);

  EXPECT_EQ(ReceiverOf(inside).hits.size(), 1u);
  EXPECT_EQ(ReceiverOf(alsoInside).hits.size(), 1u);
  EXPECT_TRUE(ReceiverOf(outside).hits.empty()) << "the target given is not hit unless in the sphere";
  EXPECT_TRUE(ReceiverOf(otherLayer).hits.empty());
  EXPECT_FLOAT_EQ(ReceiverOf(inside).hits[0].damage, 25);
  EXPECT_EQ(ReceiverOf(inside).hits[0].sender, shooter);
}

TEST_F(MeleeAttackTest, WithoutAStartPointTheSwingLogsTheMissingOverlapPointAndHitsNothing) {
  Dummy* target = MakeTarget("Target", {0, 0, 0});
  // The target stands at the origin with all layers allowed, so falling back to the world origin
  // would hit it and fail the test.
  MeleeAttack attack(MakeSettings(0.8f, "[0,0,0]"), engine::Physics::AllLayers, nullptr, damage, shooter);
  attack.Setup();
  // Capturing starts after Setup, so the error has to come from the swing itself.
  engine::LogCapture log;
  attack.PerformAttack(*target);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "OverlapPoint"));
  EXPECT_TRUE(ReceiverOf(target).hits.empty());
}

}  // namespace
}  // namespace Scripts::Attacks::Testing
