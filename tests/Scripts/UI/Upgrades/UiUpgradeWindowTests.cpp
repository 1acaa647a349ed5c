/*
 * Runs the weapon shop window against a real wallet, stored progression and recorded analytics,
 * and checks one upgrade bar on its own. The fixture writes prices and levels into serialized
 * fields, wires widgets into the window and only then builds the level. The window tests open the
 * shop through one helper, change the crystals or press the button, and read the outcome back from
 * the label, the wallet and the progression. The bar test needs none of that and creates its own
 * small world.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/UI/UiTypes.h"
#include "Scripts/UI/UiResourceCostDisplay.h"
#include "Scripts/UI/Upgrades/UiUpgradeInfoDisplay.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/UI/Upgrades/WeaponUpgrade.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Money/Wallet.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Weapons/WeaponView.h"
#include "Scripts/Attacks/Base/Melee/MeleeAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"

namespace Scripts::UI::Upgrades {
namespace {

using Core::Services::InputService::Interfaces::InputBlocker;
using Progression::GameProgression;

// A window with one item button, three bars and a crystal price label; the rifle has two levels:
// bought for 20 crystals, level 2 for 30.
class UiUpgradeWindowTest : public Levels::Testing::LevelFlowTest {
 protected:
  // Works from the data outwards: weapon levels, the shop item that points at the weapon, the
  // widgets, and the window's references to them. Build comes last so that it meets a complete
  // setup.
  void SetUp() override {
    auto& assets = world.Service<engine::AssetDatabase>();
    std::vector<engine::Object*> configs;
    for (int level = 1; level <= 2; ++level) {
      auto* config = assets.Add("rifle" + std::to_string(level), std::make_unique<Weapons::Data::WeaponConfig>()).Get();
      // Both levels carry the same price of 30. The price of buying the weapon is not here but on
      // the shop item, which is why the window shows 20 first and 30 once the weapon is owned.
      ASSERT_TRUE(engine::SetField(*config, "_purchaseData", R"({"_costData":[{"_resourceType":0,"_amount":30}]})").Ok());
      // Only the damage differs between the levels, 10 and then 20; speed and range stay the same.
      ASSERT_TRUE(engine::SetField(*config, "_fakeUpgradeWeaponValues",
                                   "{\"_fakeDamage\":" + std::to_string(10 * level) + ",\"_fakeSpeed\":1,\"_fakeRange\":2}")
                      .Ok());
      configs.push_back(config);
    }
    // The position in this list is what makes a config level 1 or level 2.
    ASSERT_TRUE(engine::SetFieldRefs(*weaponTemplate, "_weaponLevels", configs).Ok());
    item = assets.Add("rifle item", std::make_unique<WeaponUpgrade>()).Get();
    ASSERT_TRUE(engine::SetFieldRef(*item, "_weapon", weaponTemplate).Ok());
    ASSERT_TRUE(engine::SetField(*item, "_purchaseData", R"({"_costData":[{"_resourceType":0,"_amount":20}]})").Ok());

    engine::GameObject* window = shopWindow->gameObject();
    buy = engine::CreateUIObject("Buy", window->transform())->AddComponent<engine::Button>();
    buyTitle = engine::CreateUIObject("Max", window->transform())->AddComponent<engine::TextLabel>();
    engine::GameObject* priceObject = engine::CreateUIObject("Crystals", window->transform());
    price = priceObject->AddComponent<UiResourceCostDisplay>();
    // The text sits on the same object as the cost display, so deactivating that object hides the
    // price as a whole.
    priceText = priceObject->AddComponent<engine::TextLabel>();
    ASSERT_TRUE(engine::SetFieldRef(*price, "_valueDisplay", priceText).Ok());
    std::vector<engine::Object*> bars;
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* bar = engine::CreateUIObject("Bar", window->transform());
      // The bars are left without labels of their own, as the window tests do not read them;
      // rounding and fill are tested separately below.
      bars.push_back(bar->AddComponent<UiUpgradeInfoDisplay>());
    }
    ASSERT_TRUE(engine::SetFieldRef(*shopWindow, "_upgradeButton", buy).Ok());
    ASSERT_TRUE(engine::SetFieldRef(*shopWindow, "_upgradeButtonTitle", buyTitle).Ok());
    ASSERT_TRUE(engine::SetFieldRefs(*shopWindow, "_resourceDisplays", {price}).Ok());
    ASSERT_TRUE(engine::SetFieldRefs(*shopWindow, "_upgradeInfoDisplays", bars).Ok());
    Build();
  }
  // Hands over the items and the close callback, picks the item, then opens. Crystals meant to be
  // there at opening must be added before this call.
  void OpenShop() {
    shopWindow->Setup("Weapon Shop", {engine::Ref<Upgrade>(item)}, [this] { ++closeCallbacks; });
    shopWindow->SetUpgrade(item, true);
    shopWindow->Open();
  }
  Money::Wallet& Crystals() { return hero->Resources().Crystals(); }
  // Looks at the green channel alone: zero there is taken as the red of an unaffordable price, and
  // a normal label colour must have some green for this to work.
  bool PriceRed() const { return priceText->color().g == 0; }
  int Level() const { return GameProgression::GetLevel(*weaponKey); }
  // Keeps the events that begin with "Push", in the order they were recorded. Searching backwards
  // from position 0 can match only at the start, so an event with the word further in is left out.
  std::vector<std::string> Pushes() const {
    std::vector<std::string> pushes;
    for (const std::string& e : analytics->events)
      if (e.rfind("Push", 0) == 0) pushes.push_back(e);
    return pushes;
  }

  WeaponUpgrade* item = nullptr;
  engine::Button* buy = nullptr;
  engine::TextLabel* buyTitle = nullptr;
  UiResourceCostDisplay* price = nullptr;
  engine::TextLabel* priceText = nullptr;
  // Counts how often the window ran the callback given in OpenShop.
  int closeCallbacks = 0;
};

// The balance runs 10, refused at 20; 25, bought, leaving 5; 35, levelled up for 30, leaving 5
// again. The leftover of 5 shows that exactly the price is taken, not the whole wallet.
TEST_F(UiUpgradeWindowTest, BuyThenLevelUpChargingFirstAndFollowingTheCrystals) {
  Crystals().Add(10);
  OpenShop();
  EXPECT_TRUE(input->IsBlocked(InputBlocker::UpgradeShop));
  EXPECT_EQ(price->Value(), 20);
  EXPECT_FALSE(buy->interactable());
  EXPECT_TRUE(PriceRed());
  // An unaffordable press changes nothing and reports nothing.
  shopWindow->PerformUpgrade();
  EXPECT_EQ(Crystals().Value(), 10);
  EXPECT_FALSE(GameProgression::IsWeaponPurchased(*weaponTemplate));
  EXPECT_TRUE(Pushes().empty());

  Crystals().Add(15);  // every crystal change re-checks the button
  EXPECT_TRUE(buy->interactable());
  EXPECT_FALSE(PriceRed());
  ASSERT_TRUE(buy->Press());
  EXPECT_EQ(Crystals().Value(), 5);
  EXPECT_TRUE(GameProgression::IsWeaponPurchased(*weaponTemplate));
  // The weapon is in the hero's hands while the window is still open, so the preview does not wait
  // for closing.
  EXPECT_EQ(hero->WeaponAttack().CurrentWeapon() != nullptr, true) << "a bought weapon is previewed";
  // Now owned: the next level's price and the bars.
  EXPECT_EQ(price->Value(), 30);
  // The 5 crystals left do not cover 30, so the button has to lock again straight after the
  // purchase, with no further change to the wallet.
  EXPECT_FALSE(buy->interactable());
  EXPECT_TRUE(PriceRed());

  Crystals().Add(30);
  ASSERT_TRUE(buy->Press());
  EXPECT_EQ(Crystals().Value(), 5);
  EXPECT_EQ(Level(), 2);
  EXPECT_EQ(Pushes(), (std::vector<std::string>{"Push Weapon Purchased: Rifle (log)", "Push Weapon Upgraded: Rifle Level 1 (log)"}));
  // The last level: the button shows its label and cannot be pressed; no price.
  EXPECT_TRUE(buyTitle->gameObject()->activeSelf());
  EXPECT_FALSE(buy->interactable());
  EXPECT_FALSE(price->gameObject()->activeSelf());
  // A crystal change re-checks the button, so this makes sure that being rich does not re-enable
  // it at the last level.
  Crystals().Add(100);
  EXPECT_FALSE(buy->interactable());
}

// The second close must be a no-op: whoever opened the shop is told once, and the input block is
// gone afterwards.
TEST_F(UiUpgradeWindowTest, ClosingTwiceRunsTheCallbackOnceAndInputComesBack) {
  OpenShop();
  shopWindow->Close();
  shopWindow->Close();
  EXPECT_EQ(closeCallbacks, 1);
  EXPECT_FALSE(input->IsBlocked(InputBlocker::UpgradeShop));
}

// The preferences scope is declared before the world, so it is destroyed after it and still covers
// anything the world does while shutting down.
TEST(UiUpgradeInfoDisplayTest, RoundsHalvesToEvenAndSetsTargets) {
  engine::PrefsScope prefs;
  engine::World world;
  auto* display = engine::GameObject::Create("Bar")->AddComponent<UiUpgradeInfoDisplay>();
  auto* current = engine::GameObject::Create("Now")->AddComponent<engine::TextLabel>();
  auto* additive = engine::GameObject::Create("Gain")->AddComponent<engine::TextLabel>();
  ASSERT_TRUE(engine::SetField(*display, "_roundValue", "true").Ok());
  ASSERT_TRUE(engine::SetFieldRef(*display, "_currentValueDisplay", current).Ok());
  ASSERT_TRUE(engine::SetFieldRef(*display, "_additiveValueDisplay", additive).Ok());
  // The values are the label, the current value, the gain and the maximum. With rounding on, 2.5
  // goes down to 2 and 3.5 up to 4, both to the even neighbour; plain rounding up would show 3.
  display->Setup({"Damage", 2.5f, 3.5f, 10});
  EXPECT_EQ(current->text(), "2");
  EXPECT_EQ(additive->text(), "+4");
  // The fill follows the rounded value: 2 of 10 gives 0.2, where the raw 2.5 would give 0.25. The
  // second bar ends at the sum, (2 + 4) / 10 = 0.6.
  EXPECT_FLOAT_EQ(display->EndCurrentFillAmount(), 0.2f);
  EXPECT_FLOAT_EQ(display->EndAdditiveFillAmount(), 0.6f);
  // A gain of zero leaves the text empty instead of showing "+0".
  display->Setup({"Speed", 3, 0, 10});
  EXPECT_EQ(additive->text(), "");
}

}  // namespace
}  // namespace Scripts::UI::Upgrades
