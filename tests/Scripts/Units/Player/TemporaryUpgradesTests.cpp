/*
 * Follows the upgrades a hero collects during one level, from Setup with a level config through
 * each UpLevel to Cancel, which takes them back. The thresholds in the config become the maximum
 * of the hero's experience bar, one per level. Cancel is checked on the hero and on his weapon,
 * and also with a weapon that has been destroyed.
 */
#include "Scripts/Units/Player/TemporaryUpgrades.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Scripts/Abilities/Ammo.h"
#include "Scripts/Abilities/DetectionRadius.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Abilities/Modifiers/MultiplierModifier.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/WeaponView.h"
#include "tests/Scripts/Units/Player/PlayerTestSupport.h"

namespace Scripts::Units::Player {
namespace {

class TemporaryUpgradesTest : public Testing::HeroFixture {
 protected:
  // The thresholds are in place before any test calls Setup. The asset database owns the level
  // config, and the pointer kept here only refers to it.
  TemporaryUpgradesTest() {
    level = world.Service<engine::AssetDatabase>().Add("level", std::make_unique<Levels::LevelConfig>()).Get();
    SetField(*level, "_playerUpgradeLevels", R"([{"_experience":10},{"_experience":20},{"_experience":30}])");
    MakeHero();
  }
  Levels::LevelConfig* level = nullptr;
};

// Setup sets the bar to 10, and three raises then give 20, 30 and 30, because the list ends at its
// third entry. The level id counts from 0 and so stops at 2. A second Setup starts over at id 0
// and threshold 10.
TEST_F(TemporaryUpgradesTest, EachLevelRestartsTheBarAtTheNextThresholdAndTheLastRepeats) {
  TemporaryUpgrades& track = hero->TemporaryUpgrades();
  std::vector<float> maxima;
  hero->Experience().MaxValueChanged.Subscribe([&](float value) { maxima.push_back(value); });

  track.Setup(level);
  EXPECT_EQ(hero->Experience().CurrentValue(), 0);
  for (int i = 0; i < 3; ++i) {
    // Filling the bar first makes the zero checked after UpLevel a real reset and not a value left
    // over from before.
    hero->Experience().SetCurrentValue(hero->Experience().MaxValue());
    track.UpLevel();
    EXPECT_EQ(hero->Experience().CurrentValue(), 0);
  }
  EXPECT_EQ(maxima, (std::vector<float>{10, 20, 30, 30}));
  EXPECT_EQ(track.CurrentLevelId(), 2);

  track.Setup(level);
  EXPECT_EQ(track.CurrentLevelId(), 0);
  EXPECT_EQ(hero->Experience().MaxValue(), 10);
}

TEST_F(TemporaryUpgradesTest, CancelTakesBackEveryUpgradeOfTheHeroAndHisWeapon) {
  Weapons::Weapon* weapon = GiveWeapon();
  TemporaryUpgrades& track = hero->TemporaryUpgrades();
  track.Setup(level);
  // Taken before the modifier is added, as the value that Cancel has to bring back. The check
  // before Cancel proves that the modifier had really doubled it.
  const float speed = hero->Speed().CurrentValue();
  hero->Speed().SpeedModifiers().push_back(std::make_shared<Abilities::Modifiers::MultiplierModifier>(2.0f));
  // Both ammo values are moved away from their configured state, the maximum up to 1500 and the
  // rounds down to 3, so restoring one without the other would be noticed.
  weapon->Ammo().SetMaxValue(1500);
  weapon->Ammo().SetCurrentValue(3);
  weapon->DetectionRadius().RadiusModifiers().push_back(std::make_shared<Abilities::Modifiers::MultiplierModifier>(2.0f));
  std::vector<Weapons::Data::WeaponConfig*> configured;
  // Listening starts after the changes above, so the single entry expected comes from Cancel,
  // which announces the weapon's own config once.
  weapon->ConfigChanged.Subscribe([&](Weapons::Data::WeaponConfig* config) { configured.push_back(config); });
  ASSERT_EQ(hero->Speed().CurrentValue(), 2 * speed);

  track.Cancel();
  EXPECT_EQ(hero->Speed().CurrentValue(), speed);
  EXPECT_EQ(weapon->DetectionRadius().CurrentValue(), 5);
  EXPECT_EQ(weapon->Ammo().MaxValue(), 1000);
  EXPECT_EQ(weapon->Ammo().CurrentValue(), 1000) << "the magazine is full again";
  EXPECT_EQ(configured, std::vector<Weapons::Data::WeaponConfig*>{weapon->Config()});
}

// The hero's own modifiers must be cleared even though his weapon is gone.
TEST_F(TemporaryUpgradesTest, CancelSkipsADestroyedWeapon) {
  Weapons::Weapon* weapon = GiveWeapon();
  engine::Object::Destroy(weapon->gameObject());
  hero->Speed().SpeedModifiers().push_back(std::make_shared<Abilities::Modifiers::MultiplierModifier>(2.0f));
  hero->TemporaryUpgrades().Cancel();
  EXPECT_EQ(hero->Speed().SpeedModifiers().size(), 0u);
}

}  // namespace
}  // namespace Scripts::Units::Player
