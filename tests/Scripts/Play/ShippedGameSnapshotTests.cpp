// The shipped level drawn headless, the way `--snapshot` draws it, and looked at by content: at boot,
// with the hero carrying chopped wood, and with a thief come for the base.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "Engine/Content/Content.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/FrameDrawer.h"
#include "Engine/Render/Png.h"
#include "Engine/Render/Surface.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Input/Input.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/UI/UiWaveCompletedWindow.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Spawner/EnemyFactory.h"
#include "tests/Scripts/Play/ShippedGame.h"
#include "tests/Support/PictureChecks.h"

namespace Scripts::Testing {
namespace {

using engine::testing::CountNear;

class ShippedGameSnapshotTest : public ::testing::Test {
 protected:
  // Written and read back, as a person or a test would open `--snapshot` files.
  engine::Surface Snapshot(const char* name) {
    engine::Surface frame(540, 960);
    drawer.Draw(game.world, frame);
    const std::filesystem::path path = std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "-" + name);
    EXPECT_TRUE(engine::WritePng(frame, path).Ok());
    auto back = engine::ReadPng(path);
    std::filesystem::remove(path);
    return back.Ok() ? std::move(back.Value()) : engine::Surface();
  }
  engine::Vector2 Where(const engine::Vector3& world) const {
    return engine::FrameDrawer::WorldToSurface(*engine::Camera::main(), world, 540, 960);
  }

  ShippedGame game{std::make_shared<engine::MemoryPrefsStore>()};
  engine::Font font;
  engine::FrameDrawer drawer{&font};
};

TEST_F(ShippedGameSnapshotTest, TheHeroIsSeenWhereTheCameraProjectsHimAtBootWithHisStackAndBesideAThief) {
  ASSERT_TRUE(font.ok()) << font.error();
  ASSERT_TRUE(game.BootToGame());
  game.Seconds(0.5f);
  Units::Player::PlayerUnit* hero = game.Hero();
  ASSERT_NE(hero, nullptr);

  // At boot: ground, trees and the hero, no single colour taking the whole picture.
  engine::Surface boot = Snapshot("zorrel-boot.png");
  ASSERT_EQ(boot.width(), 540);
  const engine::testing::ColourSpread spread = engine::testing::Spread(boot);
  EXPECT_LT(spread.largestShare, 0.95);
  EXPECT_GT(spread.distinct, 6u);
  const engine::Vector3 chest = hero->transform()->position() + engine::Vector3(0, 0.9f, 0);
  EXPECT_GT(CountNear(boot, Where(chest), 8, engine::testing::Bluish), 80);
  EXPECT_EQ(CountNear(boot, Where(chest + engine::Vector3(3, 0, 0)), 8, engine::testing::Bluish), 0) << "only where he is";
  EXPECT_GT(CountNear(boot, Where({0, 2, 6}), 8, [](const engine::Color& c) { return c.g > c.r + 0.2f && c.g > c.b + 0.2f && c.g < 0.55f; }), 80)
      << "the first tree's crown";

  // Carrying: a tree chopped to a stump, its wood picked up and stacked on his back.
  ASSERT_TRUE(game.WalkTo({0, 0, 4.6f}));
  Sources::Source* tree = nullptr;
  for (Sources::Source* source : game.world.FindObjectsOfType<Sources::Source>())
    if (source->name() == "Tree 1") tree = source;
  ASSERT_NE(tree, nullptr);
  for (int i = 0; i < 60 * 10 && tree->CanHit(); ++i) game.Tick();
  for (int tries = 0; tries < 20 && hero->Inventory().GetItemsCount(Money::ResourceType::Wood) < 3; ++tries) {
    Idler::IdlerItem* nearest = nullptr;
    for (const engine::Ref<Idler::IdlerItem>& ref : Idler::IdlerItem::AllItems())
      if (Idler::IdlerItem* item = ref.Get(); item && item->Animate() && item->Collider() && item->Collider()->enabled()) nearest = item;
    if (!nearest) break;
    game.WalkTo(nearest->transform()->position(), 0.3f, 5);
    game.Seconds(0.6f);
  }
  ASSERT_GE(hero->Inventory().GetItemsCount(Money::ResourceType::Wood), 3);
  game.Seconds(1);  // the last item's flight into the stack
  // The camera looks from behind him, so the stack on his back shows below his chest, item by item.
  engine::Surface carrying = Snapshot("zorrel-carrying.png");
  const engine::Vector3 back = hero->transform()->TransformPoint({0, 1.3f, -0.35f});
  EXPECT_GT(CountNear(carrying, Where(hero->transform()->position() + engine::Vector3(0, 0.4f, 0)), 12, engine::testing::Bluish), 40);
  EXPECT_GT(CountNear(carrying, Where(back), 14, engine::testing::WoodBrown), 60);

  // A thief beside him, as a wave sends them: drawn in red where he stands.
  auto* config = game.world.Service<engine::AssetDatabase>().Load<Units::Base::Configs::EnemyConfig>("config.enemy.thief").Get();
  ASSERT_NE(config, nullptr);
  const engine::Vector3 beside = hero->transform()->position() + engine::Vector3(2.5f, 0, 1);
  Units::EnemyUnit* thief = game.Container().Resolve<Units::Spawner::EnemyFactory>().Create(config, beside, engine::Quaternion::identity);
  ASSERT_NE(thief, nullptr);
  game.Tick();
  engine::Surface raid = Snapshot("zorrel-raid.png");
  EXPECT_GT(CountNear(raid, Where(thief->transform()->position() + engine::Vector3(0, 0.9f, 0)), 8, engine::testing::Reddish), 80);
}

// A wave on the shipped level: the thieves are drawn on their way, and the HUD's wave window, once
// up, is drawn where its canvas lays it out and closes when that spot of the screen is tapped.
TEST_F(ShippedGameSnapshotTest, AWavesThievesAreSeenAndItsWindowIsTappedWhereItIsDrawn) {
  engine::PlayerPrefs::SetInt("Wood_Warehouse_Received", 15);
  ASSERT_TRUE(game.BootToGame());
  auto* zone = game.world.FindObjectOfType<TowerDefence::Triggers::TowerDefenceTrigger>(true);
  ASSERT_TRUE(game.WalkTo(zone->transform()->position(), 0.3f));
  Levels::Game& level = game.Container().Resolve<Levels::Game>();
  for (int i = 0; i < 180 && level.CurrentState() != Levels::Game::State::TowerDefence; ++i) game.Tick();
  ASSERT_EQ(level.CurrentState(), Levels::Game::State::TowerDefence);

  // The first thief on the road, once he is near enough to be in the picture.
  Units::EnemyUnit* thief = nullptr;
  for (int i = 0; i < 60 * 5 && !thief; ++i) {
    game.Tick();
    thief = game.world.FindObjectOfType<Units::EnemyUnit>();
  }
  ASSERT_NE(thief, nullptr);
  engine::Ref<Units::EnemyUnit> first(thief);
  for (int i = 0; i < 60 * 10 && first.Get() &&
                  engine::Vector3::Distance(thief->transform()->position(), game.Hero()->transform()->position()) > 9;
       ++i)
    game.Tick();
  ASSERT_NE(first.Get(), nullptr);
  engine::Surface wave = Snapshot("zorrel-wave.png");
  EXPECT_GT(CountNear(wave, Where(thief->transform()->position() + engine::Vector3(0, 0.9f, 0)), 8, engine::testing::Reddish), 40);

  auto* window = game.world.FindObjectOfType<UI::UiWaveCompletedWindow>(true);
  for (float t = 0; t < 120 && !(window->gameObject()->activeSelf() && window->Button()->interactable()); t += ShippedGame::kDt)
    game.FightStep();
  ASSERT_TRUE(window->gameObject()->activeSelf()) << "the first wave ended";
  game.Seconds(0.5f);
  engine::Surface shown = Snapshot("zorrel-wave-window.png");
  // Overlay canvases are laid out in screen pixels: the button's pivot is where a finger goes.
  const engine::Vector3 pivot = window->Button()->transform()->position();
  const engine::Vector2 screen{pivot.x, pivot.y};
  const engine::Vector2 centre = engine::FrameDrawer::ScreenToSurface(screen, shown.width(), shown.height());
  const engine::Color green{0.2f, 0.7f, 0.3f, 1};
  EXPECT_GT(CountNear(shown, centre, 10, [&](const engine::Color& c) { return engine::testing::NearColour(c, green); }), 100)
      << "the button's face is drawn at its place";

  auto& input = game.world.Service<engine::InputState>();
  input.TouchDown(0, screen);
  game.Tick();
  input.TouchUp(0, screen);
  game.Seconds(1);
  EXPECT_FALSE(window->gameObject()->activeSelf()) << "the tap pressed the button: the window closed";
  EXPECT_EQ(level.CurrentState(), Levels::Game::State::TowerDefence) << "and the next wave is on";
}

}  // namespace
}  // namespace Scripts::Testing
