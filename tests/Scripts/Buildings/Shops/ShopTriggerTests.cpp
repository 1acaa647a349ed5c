// The service buildings' entry zones: walking in fills and opens the shared shop window.
#include "Scripts/Buildings/Shops/ShopTriggers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Buildings/Shops/ShopBuildings.h"
#include "Scripts/TowerDefence/Triggers/Callbacks/UpgradeTowerCallback.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/UI/Upgrades/WeaponUpgrade.h"
#include "tests/Scripts/UI/Upgrades/ShopFixture.h"

namespace Scripts::Buildings::Shops {
namespace {

using Progression::GameProgression;
using Scripts::UI::Upgrades::Upgrade;

// Adds to the shop fixture what a visit needs: a collider on the hero to pass to OnTriggerEnter,
// and a level for the weapon template. The tests call OnTriggerEnter themselves, so the moment of
// entry does not depend on a physics step.
class ShopTriggerTest : public Scripts::UI::Upgrades::Testing::ShopTest {
 protected:
  void SetUp() override {
    // hero, world and weaponTemplate belong to the base fixture, so its set-up comes before the
    // lines that use them.
    ShopTest::SetUp();
    heroCollider = hero->gameObject()->AddComponent<engine::SphereCollider>();
    auto* level = world.Service<engine::AssetDatabase>().Add("rifle 1", std::make_unique<Weapons::Data::WeaponConfig>()).Get();
    // A fatal assertion in SetUp also keeps the test body from running, so no test goes on with a
    // weapon that has no levels.
    ASSERT_TRUE(engine::SetFieldRefs(*weaponTemplate, "_weaponLevels", {level}).Ok());
  }
  // A zone of that kind on its own object, far from the physics: the test says when the hero enters.
  template <class Zone>
  Zone* MakeZone(const char* name, engine::Transform* parent = nullptr) {
    // Without a parent the zone is a root object, as in the armory test; the other tests hang it
    // under their building.
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetPosition({40, 0, 40});
    auto* zone = object->AddComponent<Zone>();
    EXPECT_TRUE(engine::SetFieldRef(*zone, "_farAwayCenter", object->transform()).Ok());
    // The origin is about 56.6 units from (40, 0, 40), the square root of 1600 + 1600, so a radius
    // of 100 around the zone still takes it in.
    EXPECT_TRUE(engine::SetField(*zone, "_farAwayRadius", "100").Ok());
    return zone;
  }
  // Built with the game scope, as the stored flags restore it.
  template <class B>
  B* Built(B* building) {
    // The key is named after the object and set before Construct, so the building has it when it
    // is constructed and unlocked. Two buildings of one name in a test would ask for the same key.
    EXPECT_TRUE(engine::SetFieldRef(*building, "_saveKey", AddSaveKey(building->name())).Ok());
    building->Construct(*container);
    EXPECT_TRUE(building->TryUnlockBuilding(true, true));
    return building;
  }

  engine::SphereCollider* heroCollider = nullptr;
};

TEST_F(ShopTriggerTest, TheTowerShopHandsItsTemplateToItsPadsAndOpensOnItsTowersWithoutTabs) {
  Upgrade* item = TowerItem();
  engine::GameObject* object = engine::GameObject::Create("Tower Shop");
  auto* building = object->AddComponent<TowerUpgradeBuilding>();
  auto* zone = MakeZone<TowerUpgradeBuildingTrigger>("Entry", object->transform());
  ASSERT_TRUE(engine::SetFieldRefs(*zone, "_towerUpgrades", {item}).Ok());
  auto* pad = engine::GameObject::Create("Level Pad", object->transform())
                  ->AddComponent<TowerDefence::Triggers::UpgradeTowerCallback>();
  ASSERT_TRUE(engine::SetFieldRef(*building, "_towerTemplate", archer).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*building, "_entryTrigger", zone).Ok());
  // The references above must be set before this call, because the template reaches the pad while
  // the building is built. The test gives the pad no template itself, so finding archer on it
  // shows that the building passed it on.
  Built(building);
  EXPECT_EQ(pad->TowerTemplate(), archer);

  zone->OnTriggerEnter(heroCollider);
  EXPECT_TRUE(shopWindow->IsOpened());
  EXPECT_EQ(title->text(), "Tower Shop");
  EXPECT_EQ(shopWindow->CurrentUpgrade(), item);
  // This zone holds a plain list of upgrades and no presets, so there is nothing to switch between
  // and the first tab button is off.
  EXPECT_FALSE(shopWindow->TabButtons()[0]->gameObject()->activeSelf());
  EXPECT_EQ(crystalPrice->Value(), 15);
}

TEST_F(ShopTriggerTest, TheWorkerShopOpensOnItsFirstItem) {
  Upgrade* item = MinionItem();
  engine::GameObject* object = engine::GameObject::Create("Worker Shop");
  auto* building = object->AddComponent<MinionsUpgradeBuilding>();
  auto* zone = MakeZone<MinionsUpgradeBuildingTrigger>("Entry", object->transform());
  ASSERT_TRUE(engine::SetFieldRefs(*zone, "_minionUpgrades", {item}).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*building, "_entryTrigger", zone).Ok());
  Built(building);
  zone->OnTriggerEnter(heroCollider);
  EXPECT_TRUE(shopWindow->IsOpened());
  // The title is not taken from the object, which is named "Worker Shop" here.
  EXPECT_EQ(title->text(), "Minion Upgrades");
  EXPECT_EQ(shopWindow->CurrentUpgrade(), item);
  EXPECT_EQ(crystalPrice->Value(), 8) << "not bought yet: the first purchase";
}

TEST_F(ShopTriggerTest, TheHeroShopOpensItsTabsOnTheFirstItemAndClosingPutsTheWeaponAway) {
  auto& assets = world.Service<engine::AssetDatabase>();
  auto* tab = assets.Add("hero tab", std::make_unique<Scripts::UI::Upgrades::UpgradesPreset>()).Get();
  auto* other = assets.Add("tower tab", std::make_unique<Scripts::UI::Upgrades::UpgradesPreset>()).Get();
  Upgrade* stack = HeroItem<Scripts::UI::Upgrades::PlayerInventoryUpgrade>("stack item");
  ASSERT_TRUE(engine::SetFieldRefs(*tab, "_upgrades", {stack}).Ok());
  // The second tab holds a different item, so the check on CurrentUpgrade below can tell the first
  // tab from the second.
  ASSERT_TRUE(engine::SetFieldRefs(*other, "_upgrades", {TowerItem()}).Ok());
  engine::GameObject* object = engine::GameObject::Create("Hero Shop");
  auto* building = object->AddComponent<PlayerUpgradeBuilding>();
  auto* zone = MakeZone<PlayerUpgradeBuildingTrigger>("Entry", object->transform());
  ASSERT_TRUE(engine::SetFieldRefs(*zone, "_upgradesPresets", {tab, other}).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*zone, "_playerMovePoint", object->transform()).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*building, "_entryTrigger", zone).Ok());
  Built(building);
  zone->OnTriggerEnter(heroCollider);
  EXPECT_TRUE(shopWindow->IsOpened());
  EXPECT_EQ(shopWindow->CurrentUpgrade(), stack);
  EXPECT_EQ(shopWindow->SelectedTabButton(), shopWindow->TabButtons()[0]);
  EXPECT_EQ(crystalPrice->Value(), 6);
  // The hero is given a weapon by hand so that closing has one to take away; otherwise the last
  // check could pass without the close callback doing anything.
  hero->WeaponAttack().ChangeWeapon(weaponTemplate);
  shopWindow->Close();
  EXPECT_FALSE(hero->WeaponAttack().HasWeapon()) << "the close callback puts the weapon away";
}

TEST_F(ShopTriggerTest, TheArmoryOpensOnTheSelectedWeaponInTheHerosHandsAndClosingPutsItAway) {
  auto& assets = world.Service<engine::AssetDatabase>();
  auto* other = assets.Add("other item", std::make_unique<Scripts::UI::Upgrades::WeaponUpgrade>()).Get();
  auto* rifle = assets.Add("rifle item", std::make_unique<Scripts::UI::Upgrades::WeaponUpgrade>()).Get();
  // The other item has no weapon set and stands first in the list, so opening on the rifle can
  // only come from matching the selected weapon.
  ASSERT_TRUE(engine::SetFieldRef(*rifle, "_weapon", weaponTemplate).Ok());
  GameProgression::SetWeaponPurchased(*weaponTemplate);
  GameProgression::SelectWeapon(*weaponTemplate);
  auto* zone = MakeZone<ArmoryTrigger>("Armory Entry");
  ASSERT_TRUE(engine::SetFieldRefs(*zone, "_weaponUpgrades", {other, rifle}).Ok());
  // No building owns this zone, so the test hands it the container directly instead of going
  // through Built.
  zone->Initialize(*container);
  zone->OnTriggerEnter(heroCollider);
  EXPECT_TRUE(shopWindow->IsOpened());
  EXPECT_EQ(title->text(), "Weapon Shop");
  EXPECT_EQ(shopWindow->CurrentUpgrade(), rifle) << "the selected weapon's item, not the first";
  // Fatal on purpose: if no weapon was in hand before Close, the check after it would prove
  // nothing.
  ASSERT_TRUE(hero->WeaponAttack().HasWeapon()) << "a bought weapon is previewed";
  shopWindow->Close();
  EXPECT_FALSE(hero->WeaponAttack().HasWeapon());
}

}  // namespace
}  // namespace Scripts::Buildings::Shops
