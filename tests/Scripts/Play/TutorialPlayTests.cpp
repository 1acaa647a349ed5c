// The shipped tutorial played through the joystick from a fresh store: each quest shows its banner and
// points the hero's arrow at its target, and its goal, reached by playing, starts the next one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "tests/Scripts/Play/ShippedGame.h"

namespace Scripts::Testing {
namespace {

using Money::ResourceType;

// Reads what the player is shown and the stored quest flags, and drives the hero with the game's
// own walk and tick helpers. It keeps a reference to the game and owns nothing, so it must not be
// used once the game is destroyed.
class TutorialPlay {
 public:
  explicit TutorialPlay(ShippedGame& game) : _game(game) {}

  std::string Banner() const {
    const auto* banner = _game.world.FindObjectOfType<UI::UiTutorialMessage>(true);
    // A missing or inactive banner reads as an empty string, so a comparison with the expected
    // text fails instead of dereferencing null.
    return banner && banner->IsActive() ? banner->GetMessage() : std::string();
  }
  std::string ArrowTarget() const {
    const Units::Player::PlayerMarker* marker = _game.Hero()->Marker();
    return marker && marker->HasTarget() ? marker->Target()->gameObject()->name() : std::string();
  }
  // The flag is an integer under a key built from the quest number, for example "Quest_0_Started".
  // The fallback of 0 makes a quest that was never stored read as not started.
  bool Started(int quest) const { return engine::PlayerPrefs::GetInt("Quest_" + std::to_string(quest) + "_Started", 0) == 1; }
  bool Completed(int quest) const {
    return engine::PlayerPrefs::GetInt("Quest_" + std::to_string(quest) + "_Completed", 0) == 1;
  }

  // Stands in front of the source until it is worn out.
  void Chop(const std::string& name) {
    for (Sources::Source* source : _game.world.FindObjectsOfType<Sources::Source>()) {
      if (source->name() != name) continue;
      const engine::Vector3 at = source->transform()->position();
      // The target is 1.4 units short of the source along z and at height 0. A failed assertion
      // here returns from Chop alone; the calling test carries on.
      ASSERT_TRUE(_game.WalkTo({at.x, 0, at.z - 1.4f}));
      // The limit of 600 ticks keeps a source that never wears out from hanging the test; the
      // expectation below then reports it.
      for (int i = 0; i < 60 * 10 && source->CanHit(); ++i) _game.Tick();
      EXPECT_FALSE(source->CanHit()) << name;
      return;
    }
    FAIL() << "no source " << name;
  }

  // Walks over loose wood until the stack is full or none is left.
  void PickUpWood() {
    Units::Player::PlayerUnit* hero = _game.Hero();
    // Thirty attempts bound the search, because one attempt may end without a pickup.
    for (int tries = 0; tries < 30 && hero->Inventory().HasEmptySlot(); ++tries) {
      Idler::IdlerItem* nearest = nullptr;
      float best = 1e9f;
      for (const engine::Ref<Idler::IdlerItem>& ref : Idler::IdlerItem::AllItems()) {
        Idler::IdlerItem* item = ref.Get();
        if (!item || !item->Animate() || item->ResourceType() != ResourceType::Wood) continue;
        if (!item->Collider() || !item->Collider()->enabled()) continue;
        const float distance = engine::Vector3::Distance(hero->transform()->position(), item->transform()->position());
        // The comma operator keeps both assignments under the one condition. The strict comparison
        // keeps the first of two equally near items.
        if (distance < best) best = distance, nearest = item;
      }
      if (!nearest) return;
      // The result is ignored on purpose of the loop: a failed walk costs one attempt, and the
      // nearest item is then searched for again from the new position.
      _game.WalkTo(nearest->transform()->position(), 0.3f, 5);
      _game.Seconds(0.6f);
    }
  }

 private:
  ShippedGame& _game;
};

TEST(TutorialPlayTest, TheQuestsLeadFromChoppingThroughStoringAndBuildingToTheFirstWave) {
  auto owned = std::make_unique<ShippedGame>(std::make_shared<engine::MemoryPrefsStore>());
  ShippedGame& game = *owned;
  ASSERT_TRUE(game.BootToGame());
  TutorialPlay play(game);
  game.Seconds(0.5f);
  EXPECT_TRUE(play.Started(0));
  EXPECT_EQ(play.Banner(), "Chop down the trees");
  EXPECT_EQ(play.ArrowTarget(), "Tree 2");

  for (const char* tree : {"Tree 1", "Tree 2", "Tree 3"}) play.Chop(tree);
  game.Seconds(0.5f);
  EXPECT_TRUE(play.Completed(0));
  EXPECT_TRUE(play.Started(1));
  EXPECT_EQ(play.Banner(), "Bring 10 wood to the warehouse");
  EXPECT_EQ(play.ArrowTarget(), "Wood Warehouse");

  // Two trips: the stack holds ten and three trees dropped fifteen.
  for (int trip = 0; trip < 2 && !play.Completed(1); ++trip) {
    play.PickUpWood();
    // Quest 1 asks for ten wood, so a full first load can meet it; the loop condition skips the
    // second trip once the quest is completed.
    ASSERT_TRUE(game.WalkTo({5, 0, 0}, 0.3f));
    game.Seconds(3);
  }
  EXPECT_TRUE(play.Completed(1));
  EXPECT_EQ(play.Banner(), "Build the berries warehouse");
  EXPECT_EQ(play.ArrowTarget(), "Berries Warehouse Zone");

  ASSERT_TRUE(game.WalkTo({4, 0, 10}, 0.3f));
  game.Seconds(3);
  EXPECT_TRUE(play.Completed(2));
  game.Seconds(6);  // the bushes' tour
  EXPECT_TRUE(play.Started(3));
  EXPECT_EQ(play.Banner(), "Stand in the circle to call the first wave");
  EXPECT_EQ(play.ArrowTarget(), "TowerDefenceTrigger");
  EXPECT_TRUE(game.world.FindObjectOfType<TowerDefence::Triggers::TowerDefenceTrigger>(true)->IsActive());
  // Destroys the game here, before the test body ends; the references in game and play dangle from
  // this point.
  owned.reset();
}

}  // namespace
}  // namespace Scripts::Testing
