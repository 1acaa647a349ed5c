// The shipped level's storage upgrade played through the joystick and the canvas: the hero walks up
// to the wood warehouse, taps its floating button, and the popup's card raises the warehouse a level
// for crystals from his wallet.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Platform/AnalyticsSdk.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiDriver.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "tests/Scripts/Play/ShippedGame.h"

namespace Scripts::Testing {
namespace {

using Buildings::UI::UiUpgradeResourceContainerWindow;
using Buildings::Warehouses::Warehouse;

// Goes by screen position, as a finger does: it takes the centre of the widget, asks what is hit
// there, and taps that point. No frame is run here, so callers see just what the tap itself did. A
// widget without a RectTransform gives false.
bool Tap(engine::Component* widget) {
  engine::RectTransform* rect = dynamic_cast<engine::RectTransform*>(widget->transform());
  if (rect == nullptr) return false;
  const engine::Vector2 point = engine::UiDriver::ScreenCenterOf(rect);
  // The topmost hit must be the widget's own object. A panel or label that covers its centre makes
  // this false, and no tap is sent.
  if (engine::UiDriver::HitAt(point) != widget->gameObject()) return false;
  engine::UiDriver::Tap(point);
  return true;
}

// Searches the recorded analytics events for a design event with exactly this name; events of
// another kind with the same name do not count.
bool Designed(const std::string& name) {
  for (const engine::AnalyticsEvent& e : engine::AnalyticsSdk::recorder().events())
    if (e.kind == engine::AnalyticsEvent::Kind::Design && e.name == name) return true;
  return false;
}

TEST(StorageUpgradePlayTest, TheHeroAtTheWoodWarehouseTapsItsButtonAndItsCardRaisesTheLevelForCrystals) {
  auto store = std::make_shared<engine::MemoryPrefsStore>();
  auto game = std::make_unique<ShippedGame>(store);
  ASSERT_TRUE(game->BootToGame());
  Warehouse* wood = nullptr;
  for (Warehouse* warehouse : game->world.FindObjectsOfType<Warehouse>(true))
    if (warehouse->ResourceType() == Money::ResourceType::Wood) wood = warehouse;
  ASSERT_NE(wood, nullptr);
  auto* button = wood->UpgradeButton();
  ASSERT_NE(button, nullptr) << "made when the warehouse was built";
  auto& popup = game->Container().Resolve<UiUpgradeResourceContainerWindow>();
  auto& input = game->Container().Resolve<Core::Services::InputService::Interfaces::IInputService>();
  Units::Player::PlayerUnit* hero = game->Hero();
  // Enough for one level and not for two: 40 - 25 leaves 15.
  hero->Resources().Crystals().Add(40);
  game->Seconds(1);
  EXPECT_FALSE(button->gameObject()->activeInHierarchy()) << "the hero is too far away";

  // At the drop zone, 3.6 m from the button point.
  ASSERT_TRUE(game->WalkTo({5, 0, 0}, 0.3f));
  game->Seconds(1);
  ASSERT_TRUE(button->gameObject()->activeInHierarchy());
  ASSERT_TRUE(Tap(button->Button())) << "the floating button is under the finger";
  EXPECT_TRUE(popup.IsOpened());
  EXPECT_FALSE(input.IsInputEnabled());
  game->Seconds(0.5f);
  EXPECT_FALSE(button->gameObject()->activeInHierarchy()) << "hidden while the popup is open";

  // The card is kept for the rest of the test. It is expected to refresh its texts and button in
  // place after the upgrade.
  auto* card = popup.UpgradeInfoDisplays().front();
  EXPECT_EQ(card->UpgradeLevel()->text(), "Lvl. 1");
  EXPECT_EQ(card->UpgradeDescription()->text(), "Holds 20, next level 40");
  ASSERT_TRUE(Tap(card->UpgradeButton()));
  // No frame has run since the tap, so the level, the capacity, the payment and both stored values
  // must be finished within the click itself. Putting off one of the saves to a later frame would
  // fail here.
  EXPECT_EQ(wood->GetCurrentLevel(), 2);
  EXPECT_EQ(wood->Resource()->MaxValue(), 40);
  EXPECT_EQ(hero->Resources().Crystals().Value(), 15) << "the second level costs 25 crystals";
  EXPECT_EQ(store->GetInt("Wood_Warehouse_Level", 0), 2);
  EXPECT_NE(store->GetString("Player_Save_Data", "").find("\"_money\":15"), std::string::npos)
      << "the payment is stored with the level: " << store->GetString("Player_Save_Data", "");
  EXPECT_TRUE(Designed("Wood Warehouse Level 2"));
  EXPECT_EQ(card->UpgradeLevel()->text(), "Lvl. 2") << "the card shows the next step";
  EXPECT_FALSE(card->UpgradeButton()->interactable()) << "15 crystals do not pay the third level";

  ASSERT_TRUE(Tap(popup.CloseButton()));
  EXPECT_FALSE(popup.IsOpened());
  EXPECT_TRUE(input.IsInputEnabled());
  // The floating button comes back during play, not within the tap that closes the popup, so some
  // time passes before it is checked.
  game->Seconds(0.5f);
  EXPECT_TRUE(button->gameObject()->activeInHierarchy()) << "back after closing, one level to go";
  game.reset();
}

}  // namespace
}  // namespace Scripts::Testing
