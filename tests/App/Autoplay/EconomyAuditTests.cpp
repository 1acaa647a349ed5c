// The economy audit on the shipped level, in-process: what the game notes balances, and a resource,
// a charge or an item that appears, goes or doubles without its note is reported with the rule and
// the numbers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Autoplay/EconomyAudit.h"
#include "Autoplay/SceneIndex.h"
#include "Engine/Core/Time.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Money/EconomyLedger.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "tests/Scripts/Play/ShippedGame.h"

namespace app::autoplay {
namespace {

using Scripts::Money::EconomyFlow;
using Scripts::Money::EconomyLedger;
using Scripts::Money::ResourceType;
using Scripts::Testing::ShippedGame;

// Boots the shipped game on an in-memory store and puts an economy audit over it. The audit is
// built from the game's world and the scene index, so the three objects are created in that order
// and released in reverse. The helpers and members are public because the fault table's lambdas
// reach them through a plain reference to the fixture.
class EconomyAuditTest : public ::testing::Test {
 public:
  void SetUp() override {
    // A new store for each call means that no saved level, key or purchase carries over from an
    // earlier boot.
    game = std::make_unique<ShippedGame>(std::make_shared<engine::MemoryPrefsStore>(), 3);
    ASSERT_TRUE(game->BootToGame());
    scene = std::make_unique<SceneIndex>(game->world);
    audit = std::make_unique<EconomyAudit>(game->world, *scene);
    // The audit starts only once the boot has succeeded, so the frames spent booting are not
    // watched.
    audit->Start(engine::Time::time());
  }
  void TearDown() override {
    audit.reset();
    scene.reset();
    game.reset();
  }
  // Plays on for a while with the audit watching every frame, then checks.
  void PlayAndCheck(float seconds) {
    // The callback captures this fixture and its audit. It is cleared again after playing, so
    // later frames cannot call into an audit that has been released.
    game->onFrame = [this] { audit->AfterFrame(engine::Time::time()); };
    game->Seconds(seconds);
    game->onFrame = nullptr;
    // Playing on creates and removes objects, so the index is invalidated before the final check
    // reads the scene.
    scene->Invalidate();
    audit->Check(engine::Time::time());
  }
  Scripts::Idler::IdlerItem* WoodTemplate() const {
    return game->Container().Resolve<Scripts::Core::GameSettings>().ResourceTemplates().GetTemplate(ResourceType::Wood);
  }
  // Returns null when no warehouse holds wood; the callers dereference the result directly.
  Scripts::Buildings::Warehouses::Warehouse* WoodWarehouse() const {
    for (auto* warehouse : game->world.FindObjectsOfType<Scripts::Buildings::Warehouses::Warehouse>(true))
      if (warehouse->ResourceType() == ResourceType::Wood) return warehouse;
    return nullptr;
  }
  std::string AllViolations() const {
    std::string all;
    for (const std::string& line : audit->Violations()) all += line + "\n";
    return all;
  }

  std::unique_ptr<ShippedGame> game;
  std::unique_ptr<SceneIndex> scene;
  std::unique_ptr<EconomyAudit> audit;
};

TEST_F(EconomyAuditTest, NotedFlowsBalance) {
  // The mine produces, a drop is made loose and an item carried, each noted as the game notes them.
  Scripts::Units::Player::PlayerUnit* hero = game->Hero();
  // SetAnimate(true) is what makes the item count as loose: the expectation at the end of this
  // test finds one loose item, and the fault table uses the same call to make a carried item loose
  // as well.
  engine::Instantiate(WoodTemplate(), {3, 0, 3}, engine::Quaternion::identity)->SetAnimate(true);
  EconomyLedger::Note(EconomyFlow::Created, ResourceType::Wood, 1, "drop");
  // The item goes straight into an inventory slot. If the inventory refused it, the note below
  // would describe an item that does not exist, so the test stops here.
  ASSERT_TRUE(hero->Inventory().TryPopulateByTemplate(WoodTemplate(), hero->transform()->position(), 0.1f));
  EconomyLedger::Note(EconomyFlow::Created, ResourceType::Wood, 1, "drop");
  PlayAndCheck(6);
  EXPECT_TRUE(audit->Violations().empty()) << AllViolations();
  // The test itself notes only wood, so a gold amount above zero has to come from notes the game
  // made while it was playing.
  EXPECT_GT(audit->Created(static_cast<size_t>(ResourceType::Gold)), 0) << "the mine's production is noted";
  // Two wood were noted as created, and they must still be two separate items at the end: one
  // carried and one loose.
  EXPECT_EQ(audit->Observe().carried[static_cast<size_t>(ResourceType::Wood)], 1);
  EXPECT_EQ(audit->Observe().loose[static_cast<size_t>(ResourceType::Wood)], 1);
}

// One way to break the books. The function damages a freshly booted game, and rule and numbers are
// fragments that the first reported violation must contain; name only labels a failure.
struct Fault {
  const char* name;
  std::function<void(EconomyAuditTest&)> make;
  const char* rule;
  const char* numbers;
};

// Each fault runs against its own boot and is checked at once, without playing a frame, so the
// damage is the only thing that happened since the audit started.
TEST_F(EconomyAuditTest, AFlowWithoutItsNoteIsReportedWithTheRuleAndTheNumbers) {
  const Fault faults[] = {
      {"a loose item out of nowhere",
       [](EconomyAuditTest& t) {
         // This is the same item as in the balanced test but without the Created note, so the
         // audit holds 1 where it expects 0.
         engine::Instantiate(t.WoodTemplate(), {3, 0, 3}, engine::Quaternion::identity)->SetAnimate(true);
       },
       "Wood is not accounted for", "held 1 (stock 0, carried 0, loose 1, on the way 0), expected 0"},
      {"stock out of nowhere",
       [](EconomyAuditTest& t) { t.WoodWarehouse()->Resource()->SetCurrentValue(3); },
       "Wood is not accounted for", "held 3 (stock 3,"},
      {"crystals out of nowhere", [](EconomyAuditTest& t) { t.game->Hero()->Resources().Crystals().Add(5); },
       "Crystals is not accounted for", "held 5"},
      {"a payment noted twice",
       [](EconomyAuditTest& t) {
         // The payment note needs the zone's instance ID, so the zone is looked up by name. If no
         // zone matched, nothing would be damaged and the check for a violation would fail.
         for (auto* zone : t.game->world.FindObjectsOfType<Scripts::TowerDefence::Triggers::PurchaseTrigger>())
           if (zone->name() == "Berries Warehouse Zone") {
             // Charged and spent, while the cost stays where it was.
             t.WoodWarehouse()->Resource()->SetCurrentValue(1);
             // Wood as a whole stays balanced: 1 is stocked and noted as created, then 1 is spent
             // and noted as consumed, leaving 0 held and 0 expected. Only the zone's own account
             // is wrong, since its cost fell by 0 while 1 was paid.
             EconomyLedger::Note(EconomyFlow::Created, ResourceType::Wood, 1, "drop");
             t.game->Hero()->Resources().TrySpend(ResourceType::Wood, 1);
             EconomyLedger::Note(EconomyFlow::Consumed, ResourceType::Wood, 1, "payment", zone->GetInstanceID());
           }
       },
       "Berries Warehouse Zone was not charged exactly what its cost fell by", "Wood fell 0, paid 1"},
      {"an item both carried and loose",
       [](EconomyAuditTest& t) {
         Scripts::Units::Player::PlayerUnit* hero = t.game->Hero();
         hero->Inventory().TryPopulateByTemplate(t.WoodTemplate(), hero->transform()->position(), 0.1f);
         // With its creation noted, the item is accounted for. Animating it while it still sits in
         // its slot then makes one item count in two places.
         EconomyLedger::Note(EconomyFlow::Created, ResourceType::Wood, 1, "drop");
         hero->Inventory().Slots().front().Item()->SetAnimate(true);
       },
       "an item is in more than one place", "in 1 slot(s) and loose"},
      {"the current level out of range",
       [](EconomyAuditTest&) { Scripts::Progression::GameProgression::SetCurrentGameLevel(99); },
       "the current level is out of range", "99 of"},
      {"a weapon level beyond its list", [](EconomyAuditTest&) { engine::PlayerPrefs::SetInt("Pistol_Level", 9); },
       "the level of weapon Pistol is out of range", "9 of"},
      {"a tower level beyond its list", [](EconomyAuditTest&) { engine::PlayerPrefs::SetInt("Arrow_Tower_Level", 7); },
       "the level of tower Arrow_Tower is out of range", "7 of 2"},
      {"a selected weapon that is none",
       [](EconomyAuditTest&) { Scripts::Progression::GameProgression::SetCurrentWeaponKey("Catapult"); },
       "the selected weapon is none of the weapons", "'Catapult'"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.name);
    // The test framework has already called SetUp once, so that game is dropped before the next is
    // booted. From the second fault on, this also discards the previous damage.
    TearDown();
    SetUp();
    fault.make(*this);
    audit->Check(engine::Time::time());
    // Stops the test when nothing was reported, because front() on an empty list is undefined.
    ASSERT_FALSE(audit->Violations().empty());
    const std::string& first = audit->Violations().front();
    // The rule has to be followed by a colon, so a longer message that merely contains its words
    // does not match.
    EXPECT_NE(first.find(std::string(fault.rule) + ": "), std::string::npos) << first;
    EXPECT_NE(first.find(fault.numbers), std::string::npos) << first;
    EXPECT_NE(first.find(" s: "), std::string::npos) << "the game time: " << first;
  }
}

}  // namespace
}  // namespace app::autoplay
