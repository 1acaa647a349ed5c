/*
 * Checks that the global list follows a pickup's active state, that pickups expire or hide on
 * time, and that a result draws its amount from the configured range. Time moves only through
 * Tick, and the Ref handles tell afterwards whether an object is gone.
 */
#include <gtest/gtest.h>

#include "tests/Scripts/Extensions/UnitExtensionsTestSupport.h"

namespace Scripts::Pickups {
namespace {

using engine::Ref;

class PickupTest : public Extensions::testing::SceneFixture {};

TEST_F(PickupTest, OnlyEnabledPickupsAreListed) {
  Pickup* a = MakePickup<ExperiencePickupResult>("A");
  Pickup* b = MakePickup<ExperiencePickupResult>("B");
  ASSERT_EQ(Pickup::AllPickups().size(), 2u);
  a->gameObject()->SetActive(false);
  ASSERT_EQ(Pickup::AllPickups().size(), 1u);
  EXPECT_EQ(Pickup::AllPickups()[0].Get(), b);
  a->gameObject()->SetActive(true);
  EXPECT_EQ(Pickup::AllPickups().size(), 2u);
}

TEST_F(PickupTest, APickupGoesAwayAfterItsTimeUnlessCaught) {
  Ref<Pickup> left(MakePickup<ExperiencePickupResult>("Left"));
  Ref<Pickup> caught(MakePickup<ExperiencePickupResult>("Caught"));
  caught->SetAutoDestroy(false);
  // The pickup need not be gone after ten seconds: the check waits another 0.4 s, the same time
  // HideAndDestroy gets in the next test.
  Tick(10.0f);
  Tick(0.4f);
  EXPECT_FALSE(left.IsAlive());
  EXPECT_TRUE(caught.IsAlive());
}

TEST_F(PickupTest, HideAndDestroySwitchesOffTheColliderAndTheCountdown) {
  Ref<Pickup> pickup(MakePickup<ExperiencePickupResult>("P"));
  pickup->HideAndDestroy();
  EXPECT_FALSE(pickup->AutoDestroy());
  EXPECT_FALSE(pickup->GetComponent<engine::Collider>()->enabled());
  Tick(0.4f);
  EXPECT_FALSE(pickup.IsAlive());
}

TEST_F(PickupTest, ARandomResultDrawsWithinItsFork) {
  auto* result = world.Service<engine::AssetDatabase>().Add("r", std::make_unique<ExperiencePickupResult>()).Get();
  ASSERT_TRUE(engine::SetField(*result, "_amount", "7").Ok());
  EXPECT_EQ(result->GetAmount(), 7.0f);
  ASSERT_TRUE(engine::SetField(*result, "_random", "true").Ok());
  ASSERT_TRUE(engine::SetField(*result, "_randomAmountFork", "[1, 2]").Ok());
  // Draws are random, so only the bounds are checked, both ends allowed. An ignored fork would
  // return the fixed 7 and fail at once.
  for (int i = 0; i < 50; ++i) {
    const float amount = result->GetAmount();
    EXPECT_GE(amount, 1.0f);
    EXPECT_LE(amount, 2.0f);
  }
}

}  // namespace
}  // namespace Scripts::Pickups
