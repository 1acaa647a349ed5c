// The shipped level's service buildings played through the joystick and the shop window's buttons:
// the unlock tiers opening in turn, the armory's weapons and levels, a bought worker delivering wood,
// the hero shop's tabs and the trash.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UiDriver.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Minions/MinionsContainer.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/TowerDefence/Triggers/Data/ResourceTemplates.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/UI/Upgrades/UiUpgradeButton.h"
#include "Scripts/UI/Upgrades/UiUpgradeTabButton.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/UI/Upgrades/Upgrade.h"
#include "Scripts/UI/Upgrades/UpgradesPreset.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"
#include "tests/Scripts/Play/ShippedGame.h"

namespace Scripts::Testing {
namespace {

using Money::ResourceType;
using TowerDefence::Triggers::PurchaseTrigger;
using UI::Upgrades::UiUpgradeWindow;

// The pads and entry zones of the service buildings, as laid out in the level.
const engine::Vector3 kArmoryPad{-8, 0, -13}, kArmoryEntry{-8, 0, -15};
// Trash, worker shop and hero shop share one layout: the pad lies at z -13 and the entry at the
// same x, two units further on at z -15. A test stands on the pad until the building is paid for,
// and then walks on to the entry.
const engine::Vector3 kTrashPad{0, 0, -13}, kTrashEntry{0, 0, -15};
const engine::Vector3 kWorkerShopPad{8, 0, -13}, kWorkerShopEntry{8, 0, -15};
const engine::Vector3 kHeroShopPad{-18, 0, -13}, kHeroShopEntry{-18, 0, -15};
// A pad without an entry: the test that uses it pays here and checks what the purchase opens, and
// does not go inside.
const engine::Vector3 kGoldWarehousePad{18, 0, -13};
// An entry without a pad: the tower shop is there once the berries warehouse is bought, so its
// test seeds that purchase and walks straight in.
const engine::Vector3 kTowerShopEntry{-17, 0, -18.5f};

// The store is handed over as a shared pointer so that the test keeps its own handle: it seeds
// keys before the game boots, reads them while the game runs, and can still read them after the
// game is destroyed.
std::shared_ptr<engine::MemoryPrefsStore> StoreWith(std::initializer_list<std::pair<std::string, int>> ints) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  for (const auto& [key, value] : ints) store->SetInt(key, value);
  return store;
}

// A building that the player has bought: its zone key's two flags and its own unlocked flag.
void Bought(engine::MemoryPrefsStore& store, const std::string& building) {
  // For "Armory" the three keys are Building_Trigger_Armory_Unlocked,
  // Building_Trigger_Armory_IsPurchased and Armory_Unlocked. The tests call this before they
  // create the game, so that the building is found as bought at boot.
  store.SetInt("Building_Trigger_" + building + "_Unlocked", 1);
  store.SetInt("Building_Trigger_" + building + "_IsPurchased", 1);
  // This flag belongs to the building and not to its zone, hence no Building_Trigger_ prefix.
  store.SetInt(building + "_Unlocked", 1);
}

// Writes the player's saved data as JSON with just the money in it, so 40 becomes {"_money":40}.
// The whole string is replaced: speed or inventory levels stored under the same key earlier would
// be gone.
void Crystals(engine::MemoryPrefsStore& store, int money) {
  store.SetString("Player_Save_Data", R"({"_money":)" + std::to_string(money) + "}");
}

// Finds a pad by its save key, not by its object name. Pads without a save key are skipped, and
// the result is null when no key matches.
PurchaseTrigger* Pad(const ShippedGame& game, const std::string& key) {
  // The true argument brings in inactive pads too, so a pad that is still closed can be found and
  // then asked whether it shows.
  for (PurchaseTrigger* pad : game.world.FindObjectsOfType<PurchaseTrigger>(true))
    if (pad->SaveKey() && pad->SaveKey()->Key() == key) return pad;
  return nullptr;
}
// Takes the building's bare name and adds the zone prefix itself. The answer is false when there
// is no such pad as well as when the pad or one of its parents is inactive.
bool PadShown(const ShippedGame& game, const std::string& building) {
  PurchaseTrigger* pad = Pad(game, "Building_Trigger_" + building);
  return pad && pad->gameObject()->activeInHierarchy();
}

bool InputOn(ShippedGame& game) {
  return game.Container().Resolve<Core::Services::InputService::Interfaces::IInputService>().IsInputEnabled();
}

// Ticks until the condition holds; false after maxSeconds.
bool Until(ShippedGame& game, const std::function<bool()>& condition, float maxSeconds) {
  // The condition is tested before the frame runs, so one that already holds costs no time. Time
  // is counted in steps of kDt of game time, not by the clock, which keeps the limit the same on a
  // slow machine.
  for (float t = 0; t < maxSeconds; t += ShippedGame::kDt) {
    if (condition()) return true;
    game.Tick();
  }
  // One more look after the loop, because the last Tick may be the one that fulfils the condition.
  return condition();
}

// The window is looked up with inactive objects included, since it has to be found while it is
// still closed. The result is dereferenced unchecked, so call this after the game has booted.
UiUpgradeWindow& Window(const ShippedGame& game) { return *game.world.FindObjectOfType<UiUpgradeWindow>(true); }

// Camera demonstrations switch the joystick off; the player waits for them, then walks, up to a shop
// that opens on his way in.
bool WalkWhenFree(ShippedGame& game, const engine::Vector3& target) {
  // The && keeps the hero standing if the joystick is still off after 30 s, and the helper returns
  // false. The last argument to WalkTo lets the walk end early when a shop window opens, so tests
  // that need the window still assert IsOpened afterwards.
  return Until(game, [&] { return InputOn(game); }, 30) &&
         game.WalkTo(target, 0.3f, 20, [&] { return Window(game).IsOpened(); });
}

// Matches the name of the upgrade that the button offers, not the button's own name. Buttons with
// no upgrade assigned are passed over, and null means that no button offers the item.
UI::Upgrades::UiUpgradeButton* ItemButton(const ShippedGame& game, const std::string& item) {
  for (UI::Upgrades::UiUpgradeButton* button : game.world.FindObjectsOfType<UI::Upgrades::UiUpgradeButton>())
    if (button->GetUpgrade() && button->GetUpgrade()->name() == item) return button;
  return nullptr;
}

// Found by the object name given in the scene, so renaming that object makes this return null.
engine::Button* CloseButton(const ShippedGame& game) {
  for (engine::Button* button : game.world.FindObjectsOfType<engine::Button>())
    if (button->name() == "Close Button") return button;
  return nullptr;
}

// A finger's tap on a canvas button, and the frame in which it lands.
bool Tap(ShippedGame& game, engine::Button* button) {
  // The result of the click is kept before the frame runs, so the return value tells whether the
  // button took the tap, whatever the following frame changes.
  const bool clicked = engine::UiDriver::Click(button);
  game.Tick();
  return clicked;
}

// The level's walkable ground, where the shipped scene does not carry its own surface yet.
bool WalkableGround(ShippedGame& game) {
  // A surface that the scene already has is used as it is, and no second one is laid over it.
  if (auto* shipped = game.world.FindObjectOfType<engine::NavMeshSurface>()) return shipped->hasNavMesh();
  engine::GameObject* navigation = engine::GameObject::Create("Ground Navigation");
  // The object stays inactive while the surface is added and configured. Collider collection and
  // layer mask must be set before SetActive(true), because the mesh is expected to exist right
  // after activation.
  navigation->SetActive(false);
  auto* surface = navigation->AddComponent<engine::NavMeshSurface>();
  surface->SetCollectColliders(true);
  // The mask is a bit set: 1 has just bit 0 set, which selects layer 0 and leaves the other layers
  // out.
  surface->SetLayerMask(1);
  navigation->SetActive(true);
  return surface->hasNavMesh();
}

// Returns void because ASSERT_TRUE needs a function that returns nothing. A failed assertion
// leaves this helper but not the calling test, so the caller checks the number of carried items
// itself.
void GiveCarried(ShippedGame& game, ResourceType type, int count) {
  Units::Player::PlayerUnit* hero = game.Hero();
  Idler::IdlerItem* item = game.Container().Resolve<Core::GameSettings>().ResourceTemplates().GetTemplate(type);
  for (int i = 0; i < count; ++i)
    ASSERT_TRUE(hero->Inventory().TryPopulateByTemplate(item, hero->transform()->position(), 0.1f));
  game.Seconds(0.2f);
}

TEST(ShopPlayTest, TheUnlockTiersOpenInTurnFromTheBerriesWarehouseToTheHeroShop) {
  // The seeds have to cover two purchases in a row: the berries warehouse takes part of the 20
  // wood, and the gold warehouse takes the remaining wood and the 10 berries. Both stocks are
  // later expected at exactly 0, so seeds and prices must change together.
  auto store = StoreWith({{"Wood_Warehouse_Received", 20}, {"Berries_Warehouse_Received", 10}});
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  for (const char* open : {"Berries_Warehouse", "Armory", "Trash"}) EXPECT_TRUE(PadShown(game, open)) << open;
  for (const char* locked : {"Gold_Warehouse", "Worker_Shop", "Hero_Shop"}) EXPECT_FALSE(PadShown(game, locked)) << locked;

  ASSERT_TRUE(game.WalkTo({4, 0, 10}, 0.3f));
  // Payment runs on while the hero stands on the pad, so the purchase flag is polled for up to 5 s
  // instead of being read on arrival.
  ASSERT_TRUE(Until(game, [&] { return store->GetInt("Building_Trigger_Berries_Warehouse_IsPurchased", 0) == 1; }, 5));
  // Each newly open pad is shown by the camera in turn, then stays.
  ASSERT_TRUE(Until(game, [&] { return PadShown(game, "Gold_Warehouse") && PadShown(game, "Worker_Shop") && InputOn(game); }, 30));
  EXPECT_FALSE(PadShown(game, "Hero_Shop"));
  EXPECT_EQ(game.FindWarehouse(ResourceType::Berries)->Resource()->CurrentValue(), 10) << "its stored stock";

  // The gold warehouse takes the rest of the wood and the berries, opens the hero shop and shows its rocks.
  ASSERT_TRUE(WalkWhenFree(game, kGoldWarehousePad));
  ASSERT_TRUE(Until(game, [&] { return store->GetInt("Building_Trigger_Gold_Warehouse_IsPurchased", 0) == 1; }, 8));
  EXPECT_EQ(game.FindWarehouse(ResourceType::Wood)->Resource()->CurrentValue(), 0);
  EXPECT_EQ(game.FindWarehouse(ResourceType::Berries)->Resource()->CurrentValue(), 0);
  EXPECT_EQ(store->GetInt("Gold_Minion_Unlocked", 0), 1) << "its worker is for sale now";
  // Waiting for the joystick as well as the pad makes sure the camera has finished its
  // demonstration before the rocks are examined.
  ASSERT_TRUE(Until(game, [&] { return PadShown(game, "Hero_Shop") && InputOn(game); }, 30));
  const auto& rocks = game.world.FindObjectOfType<Sources::SourcesContainer>(true)->GetSources(ResourceType::Gold);
  ASSERT_EQ(rocks.size(), 3u);
  for (Sources::Source* rock : rocks) {
    EXPECT_TRUE(rock->IsUnlocked() && rock->gameObject()->activeSelf()) << rock->name();
    EXPECT_EQ(rock->transform()->localScale(), engine::Vector3::one) << rock->name();
  }
  owned.reset();
}

TEST(ShopPlayTest, TheArmorySellsTheShotgunAndItsLevelForCrystalsAndPutsItAwayOnClose) {
  auto store = StoreWith({{"Wood_Warehouse_Received", 10}});
  // The crystals run down through the test: 40 - 15 for the shotgun leaves 25, and 25 - 20 for its
  // second level leaves 5, too few for the 30 that the third level costs.
  Crystals(*store, 40);
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  Units::Player::PlayerUnit* hero = game.Hero();

  ASSERT_TRUE(game.WalkTo(kArmoryPad, 0.3f));
  ASSERT_TRUE(Until(game, [&] { return store->GetInt("Building_Trigger_Armory_IsPurchased", 0) == 1; }, 6));
  EXPECT_EQ(game.FindWarehouse(ResourceType::Wood)->Resource()->CurrentValue(), 0);

  ASSERT_TRUE(WalkWhenFree(game, kArmoryEntry));
  UiUpgradeWindow& window = Window(game);
  ASSERT_TRUE(window.IsOpened());
  EXPECT_EQ(window.Title()->text(), "Weapon Shop");
  ASSERT_NE(window.CurrentUpgrade(), nullptr);
  EXPECT_EQ(window.CurrentUpgrade()->name(), "Pistol") << "the selected weapon first";
  EXPECT_TRUE(hero->WeaponAttack().HasWeapon()) << "held as a preview";
  // The pointer is kept across the shotgun's purchase, so the check for IsUnlocked further down
  // shows the same upgrade changing from locked to unlocked.
  UI::Upgrades::UiUpgradeButton* rifle = ItemButton(game, "Rifle");
  ASSERT_NE(rifle, nullptr);
  EXPECT_FALSE(rifle->GetUpgrade()->IsUnlocked()) << "after the shotgun";

  // The upgrade button acts on the selected item, so the shotgun must be selected first; otherwise
  // the next tap would go to the pistol.
  ASSERT_TRUE(Tap(game, ItemButton(game, "Shotgun")->Button()));
  ASSERT_TRUE(Tap(game, window.UpgradeButton())) << "15 crystals buy it";
  EXPECT_EQ(store->GetInt("Shotgun_IsPurchased", 0), 1);
  EXPECT_EQ(store->GetString("Current_Weapon", ""), "Shotgun");
  EXPECT_EQ(hero->Resources().Crystals().Value(), 25);
  EXPECT_TRUE(rifle->GetUpgrade()->IsUnlocked());
  // The same button that bought the weapon now raises its level, since the shotgun is still the
  // selected item.
  ASSERT_TRUE(Tap(game, window.UpgradeButton())) << "20 more raise it to level 2";
  EXPECT_EQ(store->GetInt("Shotgun_Level", 0), 2);
  EXPECT_EQ(hero->Resources().Crystals().Value(), 5);
  ASSERT_TRUE(hero->WeaponAttack().HasWeapon());
  EXPECT_EQ(hero->WeaponAttack().CurrentWeapon()->SaveKey()->Key(), "Shotgun");
  EXPECT_EQ(hero->WeaponAttack().CurrentWeapon()->CurrentLevel(), 2) << "equipped anew at its new level";
  EXPECT_FALSE(window.UpgradeButton()->interactable()) << "level 3 costs 30, the hero has 5";

  // The rifle is unlocked by now, yet its button stays disabled: being unlocked does not help
  // while the price cannot be paid with 5 crystals.
  ASSERT_TRUE(Tap(game, ItemButton(game, "Rifle")->Button()));
  EXPECT_FALSE(window.UpgradeButton()->interactable()) << "30 crystals and 10 gold";

  ASSERT_TRUE(Tap(game, CloseButton(game)));
  EXPECT_FALSE(window.IsOpened());
  EXPECT_FALSE(hero->WeaponAttack().HasWeapon()) << "the preview is put away";
  EXPECT_TRUE(InputOn(game));
  owned.reset();
}

TEST(ShopPlayTest, TheTowerShopOpensItsWindowOnTheTwoTowerVariantsAndClosesBackToPlay) {
  auto store = StoreWith({{"Wood_Warehouse_Received", 10}});
  Bought(*store, "Berries_Warehouse");
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());

  ASSERT_TRUE(WalkWhenFree(game, kTowerShopEntry));
  UiUpgradeWindow& window = Window(game);
  ASSERT_TRUE(window.IsOpened());
  EXPECT_EQ(window.Title()->text(), "Tower Shop");
  EXPECT_NE(ItemButton(game, "Arrow Tower"), nullptr);
  EXPECT_NE(ItemButton(game, "Cannon Tower"), nullptr);
  ASSERT_TRUE(Tap(game, CloseButton(game)));
  EXPECT_FALSE(window.IsOpened());
  // The joystick gets up to 2 s to come back after the window closes, where the armory test
  // expects it at once.
  EXPECT_TRUE(Until(game, [&] { return InputOn(game); }, 2));
  owned.reset();
}

TEST(ShopPlayTest, AWorkerBoughtAtTheWorkerShopChopsWoodAndHandsItIntoTheWarehouse) {
  // The 15 wood is meant for the worker. Because the stock is expected at 0 after that purchase,
  // the shop's pad must not take any wood.
  auto store = StoreWith({{"Wood_Warehouse_Received", 15}, {"Berries_Warehouse_Received", 10}});
  Bought(*store, "Berries_Warehouse");
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  // The workers need a navigation surface to walk on. The tests that move just the hero do without
  // this call.
  ASSERT_TRUE(WalkableGround(game));
  ASSERT_TRUE(PadShown(game, "Worker_Shop")) << "open at load: the berries warehouse stands";
  ASSERT_TRUE(game.WalkTo(kWorkerShopPad, 0.3f));
  ASSERT_TRUE(Until(game, [&] { return store->GetInt("Building_Trigger_Worker_Shop_IsPurchased", 0) == 1; }, 6));

  ASSERT_TRUE(WalkWhenFree(game, kWorkerShopEntry));
  UiUpgradeWindow& window = Window(game);
  ASSERT_TRUE(window.IsOpened());
  EXPECT_EQ(window.Title()->text(), "Minion Upgrades");
  for (const char* worker : {"Wood Worker", "Gold Worker", "Berries Worker"}) EXPECT_NE(ItemButton(game, worker), nullptr) << worker;
  // A locked worker is still listed in the window, so the button exists and it is its upgrade that
  // reports the lock.
  EXPECT_FALSE(ItemButton(game, "Gold Worker")->GetUpgrade()->IsUnlocked()) << "no gold warehouse yet";
  ASSERT_EQ(window.CurrentUpgrade()->name(), "Wood Worker");
  ASSERT_TRUE(Tap(game, window.UpgradeButton())) << "15 wood";
  ASSERT_TRUE(Tap(game, CloseButton(game)));
  Buildings::Warehouses::Warehouse* wood = game.FindWarehouse(ResourceType::Wood);
  EXPECT_EQ(wood->Resource()->CurrentValue(), 0);
  Minions::Minion* worker = nullptr;
  ASSERT_TRUE(game.Container().Resolve<Minions::MinionsContainer>().TryGetMinion(ResourceType::Wood, worker));
  // The reference turns empty if the worker is destroyed, which the frame hook and the assertion
  // after the loop rely on; the raw pointer could not tell.
  engine::Ref<Minions::Minion> workerRef(worker);

  // It walks to a tree, fills its stack of four and carries it to the warehouse.
  int mostCarried = 0;
  // The peak has to be recorded frame by frame, because the stack is empty again after the
  // delivery and a look at the end would miss it.
  game.onFrame = [&] { if (workerRef) mostCarried = std::max(mostCarried, workerRef->Inventory().GetItemsCount(ResourceType::Wood)); };
  // Runs in slices of half a second and stops once four pieces of wood are in, or after 40 s. The
  // stock is looked at between slices, so it may already have passed 4, which is why the check
  // below is "at least".
  for (float t = 0; t < 40 && wood->Resource()->CurrentValue() < 4; t += 0.5f) game.Seconds(0.5f, 1.0f / 30);
  // The hook refers to mostCarried and workerRef by reference, so it is removed before those
  // locals go out of scope.
  game.onFrame = nullptr;
  ASSERT_TRUE(workerRef);
  EXPECT_EQ(mostCarried, 4);
  EXPECT_GE(wood->Resource()->CurrentValue(), 4) << "handed in, one by one";
  // The hero's wood count is expected to follow the warehouse stock, although the worker and not
  // the hero brought the wood in.
  EXPECT_EQ(game.Hero()->Resources().Wood().Value(), wood->Resource()->CurrentValue());
  owned.reset();
}

TEST(ShopPlayTest, BoughtGoldAndBerriesWorkersFillTheirOwnWarehousesFromRocksAndBushes) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  Bought(*store, "Berries_Warehouse");
  Bought(*store, "Gold_Warehouse");
  // The workers are marked as bought in the store, so they are present after boot without a visit
  // to the shop. No stock is seeded, so what the warehouses hold later was brought in during the
  // test.
  store->SetInt("Gold_Minion_IsPurchased", 1);
  store->SetInt("Berries_Minion_IsPurchased", 1);
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  ASSERT_TRUE(WalkableGround(game));
  auto& workers = game.Container().Resolve<Minions::MinionsContainer>();
  // Two workers and no more: without a wood worker the wood stock has to stay at 0, which the last
  // check confirms.
  ASSERT_EQ(workers.AllMinions().size(), 2u);
  Buildings::Warehouses::Warehouse* gold = game.FindWarehouse(ResourceType::Gold);
  Buildings::Warehouses::Warehouse* berries = game.FindWarehouse(ResourceType::Berries);
  // The || keeps the loop running until both warehouses have their amount, so the faster worker
  // does not end it for the slower one.
  for (float t = 0; t < 60 && (gold->Resource()->CurrentValue() < 4 || berries->Resource()->CurrentValue() < 3); t += 0.5f)
    game.Seconds(0.5f, 1.0f / 30);
  EXPECT_GE(gold->Resource()->CurrentValue(), 4) << "a stack of four from the rocks";
  EXPECT_GE(berries->Resource()->CurrentValue(), 3) << "a bush's three berries";
  EXPECT_EQ(game.FindWarehouse(ResourceType::Wood)->Resource()->CurrentValue(), 0);
  owned.reset();
}

TEST(ShopPlayTest, TheHeroShopRaisesSpeedAndStackFromItsTwoTabs) {
  // The gold is spent in two steps: the shop's pad takes 20 of the 30, and the speed upgrade takes
  // the 10 left. The 15 wood is the price of the stack upgrade alone.
  auto store = StoreWith({{"Gold_Warehouse_Level", 2}, {"Gold_Warehouse_Received", 30}, {"Wood_Warehouse_Received", 15}});
  Bought(*store, "Berries_Warehouse");
  Bought(*store, "Gold_Warehouse");
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  Units::Player::PlayerUnit* hero = game.Hero();
  EXPECT_FLOAT_EQ(hero->Speed().CurrentValue(), 5);
  ASSERT_TRUE(PadShown(game, "Hero_Shop"));
  ASSERT_TRUE(game.WalkTo(kHeroShopPad, 0.3f));
  ASSERT_TRUE(Until(game, [&] { return store->GetInt("Building_Trigger_Hero_Shop_IsPurchased", 0) == 1; }, 6));
  EXPECT_EQ(game.FindWarehouse(ResourceType::Gold)->Resource()->CurrentValue(), 10);

  ASSERT_TRUE(WalkWhenFree(game, kHeroShopEntry));
  UiUpgradeWindow& window = Window(game);
  ASSERT_TRUE(window.IsOpened());
  std::vector<UI::Upgrades::UiUpgradeTabButton*> tabs = window.TabButtons();
  ASSERT_EQ(tabs.size(), 2u);
  EXPECT_EQ(tabs[0]->Preset()->Title(), "Speed");
  EXPECT_EQ(tabs[1]->Preset()->Title(), "Stack");
  EXPECT_TRUE(tabs[0]->IsSelected());
  ASSERT_EQ(window.CurrentUpgrade()->name(), "Hero Speed");
  ASSERT_TRUE(Tap(game, window.UpgradeButton())) << "10 gold";
  EXPECT_EQ(hero->PlayerData().CurrentSpeedLevel(), 2);
  EXPECT_FLOAT_EQ(hero->Speed().CurrentValue(), 6);
  EXPECT_EQ(game.FindWarehouse(ResourceType::Gold)->Resource()->CurrentValue(), 0);

  // Changing the tab also changes the current upgrade, so the stack can be bought without tapping
  // an item first.
  ASSERT_TRUE(Tap(game, tabs[1]->Button()));
  ASSERT_EQ(window.CurrentUpgrade()->name(), "Hero Stack");
  // Counted before the purchase, as the check afterwards compares the growth with this number.
  const size_t slots = hero->Inventory().Slots().size();
  ASSERT_TRUE(Tap(game, window.UpgradeButton())) << "15 wood";
  EXPECT_EQ(hero->PlayerData().CurrentInventoryLevel(), 2);
  EXPECT_EQ(hero->Inventory().Slots().size(), slots + 5) << "10 slots grow to 15";
  ASSERT_TRUE(Tap(game, CloseButton(game)));
  // The order matters here: the game quits and is destroyed before the store is read, so the
  // string is what the next start would load.
  game.Quit();
  owned.reset();
  // Compared as a whole string, so field names and their order count too. Money is written even
  // though it is 0.
  EXPECT_EQ(store->GetString("Player_Save_Data", ""), R"({"_money":0,"_currentSpeedLevel":2,"_currentInventoryLevel":2})");
}

TEST(ShopPlayTest, TheTrashThrowsAwayWhateverTheHeroCarriesAndNoStockGainsIt) {
  // Exactly the price of the trash pad. The wood stock is therefore empty before the hero throws
  // anything away, and one piece arriving there by mistake would show.
  auto store = StoreWith({{"Wood_Warehouse_Received", 5}});
  auto owned = std::make_unique<ShippedGame>(store);
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  ASSERT_TRUE(game.WalkTo(kTrashPad, 0.3f));
  ASSERT_TRUE(Until(game, [&] { return store->GetInt("Building_Trigger_Trash_IsPurchased", 0) == 1; }, 5));
  // Two kinds of resource are carried, so the trash is tested on a mixed stack; together they fill
  // 2 + 1 = 3 slots.
  GiveCarried(game, ResourceType::Wood, 2);
  GiveCarried(game, ResourceType::Gold, 1);
  Idler::IdlerInventory& carried = game.Hero()->Inventory();
  ASSERT_EQ(carried.GetBusySlotsCount(), 3);

  ASSERT_TRUE(WalkWhenFree(game, kTrashEntry));
  // Three items at 0.3 s take about 0.9 s, well inside the limit of 2 s.
  ASSERT_TRUE(Until(game, [&] { return carried.GetBusySlotsCount() == 0; }, 2)) << "one item per 0.3 s at first";
  // Gives anything still on its way half a second to arrive before the stocks are checked.
  game.Seconds(0.5f);
  EXPECT_EQ(game.FindWarehouse(ResourceType::Wood)->Resource()->CurrentValue(), 0);
  EXPECT_EQ(game.Hero()->Resources().Crystals().Value(), 0);
  owned.reset();
}

}  // namespace
}  // namespace Scripts::Testing
