/*
 * Checks when the trigger at a spawn point shows or hides that point's direction arrow as the hero
 * moves. The tests place an arrow by hand, move the hero and advance time in ticks of a quarter
 * second, so a check falls due on every second tick.
 */
#include <gtest/gtest.h>

#include "Engine/Physics/CharacterController.h"

#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Units/Spawner/SpawnerFixture.h"

namespace Scripts::Units::ArrowTriggers {
namespace {

using Spawner::Testing::SpawnerTest;

class ArrowTriggerTest : public SpawnerTest {
 protected:
  // The north spawn point's arrow, as its first spawn would leave it: hidden.
  Markers::DirectionArrow* GiveNorthAnArrow() {
    Markers::DirectionArrow* arrow = spawnerMarkers->SpawnDirectionArrow(Markers::Data::ArrowType::Enemy);
    north->SetDirectionArrow(arrow);
    return arrow;
  }
};

// Tries both directions: a hidden arrow stays hidden with the hero far away, and a shown one stays
// shown with him close.
TEST_F(ArrowTriggerTest, InTheIdleStateTheArrowKeepsItsState) {
  BuildAll();
  Tick(4);
  Markers::DirectionArrow* arrow = GiveNorthAnArrow();
  Tick(8);
  EXPECT_FALSE(arrow->IsEnabled()) << "the hero is far, but nothing is checked while idle";
  arrow->Show();
  hero->transform()->SetPosition({0, 0, 18});
  Tick(8);
  EXPECT_TRUE(arrow->IsEnabled());
}

TEST_F(ArrowTriggerTest, DuringALevelTheArrowHidesWhileTheHeroIsWithinTheRadiusCheckedEveryThirdOfASecond) {
  BuildAll();
  EnterTowerDefence();
  Tick();  // nothing to manage yet
  Markers::DirectionArrow* arrow = GiveNorthAnArrow();
  Tick();
  ASSERT_TRUE(arrow->IsEnabled()) << "0.5 s since the last check";

  // Of the two ticks that follow, the first reaches 0.25 s and is too early; the second reaches
  // 0.5 s, past the third of a second, and hides the arrow.
  hero->transform()->SetPosition({0, 0, 16});
  Tick();
  EXPECT_TRUE(arrow->IsEnabled()) << "0.25 s: not checked yet";
  Tick();
  EXPECT_FALSE(arrow->IsEnabled());

  // The radius is the collider's own, whatever the object's scale.
  northTrigger->transform()->SetLocalScale({2, 2, 2});
  hero->transform()->SetPosition({0, 0, 14});
  Tick(2);
  EXPECT_TRUE(arrow->IsEnabled());
}

TEST_F(ArrowTriggerTest, TheSpawnPointTriggerManagesTheSpawnPointsCurrentArrow) {
  BuildAll();
  EXPECT_EQ(northTrigger->GetArrow(), nullptr);
  EnterTowerDefence();
  Tick(4);
  Markers::DirectionArrow* arrow = GiveNorthAnArrow();
  EXPECT_EQ(northTrigger->GetArrow(), arrow);
  // The spawn point is not told to drop its arrow; the ticks after this let the destruction take
  // effect.
  arrow->HideAndDestroy();
  Tick(4);
  EXPECT_EQ(northTrigger->GetArrow(), nullptr) << "a destroyed arrow reads as none";
}

}  // namespace
}  // namespace Scripts::Units::ArrowTriggers
