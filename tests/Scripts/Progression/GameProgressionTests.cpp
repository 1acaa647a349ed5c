/*
 * Checks how GameProgression turns save keys into stored preferences and reads them back. Values
 * for an object live under its key plus a suffix, such as "Tower_1_Level", while game-wide values
 * have fixed names. The tests write through one side and read through the other, setter against
 * raw PlayerPrefs or raw value against getter, so both the key names and the conversions are
 * pinned down. Bad stored values are clamped on reading, and objects without a key or lists
 * without entries are logged and write nothing. The fixtures build on one another, adding
 * warehouses, level lists or weapons to the shared tower key.
 */
#include "Scripts/Progression/GameProgression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Progression/PlayerData.h"
#include "Scripts/Progression/PrefsExt.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Progression/ProgressionFixture.h"

namespace Scripts::Progression {
namespace {

using engine::PlayerPrefs;
using Testing::MakeSaveKey;
using Testing::ProgressionTest;

class GameProgressionTest : public ProgressionTest {
 protected:
  // Prefix of the object keys used in these tests; the literals such as "Tower_1_Received" depend
  // on this name.
  std::unique_ptr<SaveKey> _tower = MakeSaveKey("Tower_1");
};

// ---- a fresh store ----

struct DefaultCase {
  const char* what;
  // Each reader returns int so that one table serves numbers and flags; int{...} turns false into
  // 0 and true into 1. Readers of game-wide values ignore the key.
  std::function<int(const SaveKey&)> read;
  int expected;
};

// Defaults differ by kind: an object's level starts at 1, while the game level is an index and
// starts at 0.
TEST_F(GameProgressionTest, AFreshStoreReadsTheDefaultsAndReadingWritesNothing) {
  const std::vector<DefaultCase> cases = {
      {"GetLevel", [](const SaveKey& k) { return GameProgression::GetLevel(k); }, 1},
      {"CurrentGameLevel", [](const SaveKey&) { return GameProgression::CurrentGameLevel(); }, 0},
      {"PassedLevelsCount", [](const SaveKey&) { return GameProgression::PassedLevelsCount(); }, 0},
      {"IsTutorialCompleted", [](const SaveKey&) { return int{GameProgression::IsTutorialCompleted()}; }, 0},
      {"First_Stealing_Demonstrated",
       [](const SaveKey&) { return int{PrefsExt::GetBool(GameProgression::FirstStealingDemonstratedKey)}; }, 0},
      {"HasSelectedWeapon", [](const SaveKey&) { return int{GameProgression::HasSelectedWeapon()}; }, 0},
      {"IsPurchased", [](const SaveKey& k) { return int{GameProgression::IsPurchased(k)}; }, 0},
      {"IsUnlocked", [](const SaveKey& k) { return int{GameProgression::IsUnlocked(k)}; }, 0},
      {"GetReceivedResourceValue", [](const SaveKey& k) { return GameProgression::GetReceivedResourceValue(k); }, 0},
      {"HasData", [](const SaveKey& k) { return int{GameProgression::HasData(k)}; }, 0},
  };
  for (const DefaultCase& c : cases) EXPECT_EQ(c.read(*_tower), c.expected) << c.what;

  EXPECT_EQ(GameProgression::CurrentWeaponKey(), "");
  // With no saved record the loaded one keeps its starting values: no money, and both upgrade
  // levels at 1.
  const PlayerData record = GameProgression::LoadData<PlayerData>(*_tower);
  EXPECT_EQ(record.Money(), 0);
  EXPECT_EQ(record.CurrentSpeedLevel(), 1);
  EXPECT_EQ(record.CurrentInventoryLevel(), 1);

  // Must come after the reads above: a getter that stored its default while reading would leave
  // one of these keys behind.
  for (const char* key : {"Current_Level", "Passed_Level", "Current_Weapon", "IsTutorialCompleted",
                          "First_Stealing_Demonstrated", "Tower_1_Level", "Tower_1_IsPurchased", "Tower_1_Unlocked",
                          "Tower_1_Received", "Tower_1_Save_Data"})
    EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
}

TEST_F(GameProgressionTest, WritesUseTheExactKeysAndReachTheFileAtOnce) {
  GameProgression::SetCurrentGameLevel(2);
  GameProgression::SetPassedLevelsCount(5);
  GameProgression::SetIsTutorialCompleted(true);
  GameProgression::SetCurrentWeaponKey("Weapon_Axe");
  GameProgression::SetLevel(*_tower, 3);
  // Called without a value, which stores 1; the same method can also be given false.
  GameProgression::SetPurchased(*_tower);
  GameProgression::SetUnlocked(*_tower);
  GameProgression::SaveReceivedResourceValue(*_tower, 40);

  // A second connection sees only what was committed; nothing here calls Save.
  std::shared_ptr<engine::SqlitePrefsStore> other = _file.Open();
  // The fallbacks -1 and "?" differ from the values written, so a missing or misspelt key cannot
  // pass as a match.
  EXPECT_EQ(other->GetInt("Current_Level", -1), 2);
  EXPECT_EQ(other->GetInt("Passed_Level", -1), 5);
  EXPECT_EQ(other->GetInt("IsTutorialCompleted", -1), 1);
  EXPECT_EQ(other->GetString("Current_Weapon", "?"), "Weapon_Axe");
  EXPECT_EQ(other->GetInt("Tower_1_Level", -1), 3);
  EXPECT_EQ(other->GetInt("Tower_1_IsPurchased", -1), 1);
  EXPECT_EQ(other->GetInt("Tower_1_Unlocked", -1), 1);
  EXPECT_EQ(other->GetInt("Tower_1_Received", -1), 40);
}

// ---- levels of objects ----

TEST_F(GameProgressionTest, SetLevelStoresLevelsBelowTwoAsOne) {
  // Pairs of the level given and the level stored. Values below 2 become 1, down to the smallest
  // int, and 2 and above are kept as they are.
  const std::vector<std::pair<int, int>> cases = {
      {std::numeric_limits<int>::min(), 1}, {-5, 1}, {0, 1}, {1, 1}, {2, 2}, {7, 7}};
  for (const auto& [given, stored] : cases) {
    GameProgression::SetLevel(*_tower, given);
    // Reads the raw store as well as the getter, so clamping done only on reading would not pass:
    // SetLevel(-5) has to leave 1 in the store.
    EXPECT_EQ(PlayerPrefs::GetInt("Tower_1_Level", -100), stored) << "SetLevel(" << given << ")";
    EXPECT_EQ(GameProgression::GetLevel(*_tower), stored);
  }
}

// One stored level and what the readers must make of it; store is run first and may also delete
// the key.
struct LevelConfigCase {
  const char* what;
  std::function<void()> store;  // what the store holds under "Tower_1_Level"
  // Counts from 1, so it is one more than the index of the entry: level 2 is 'b' at index 1.
  int levelId;
  char config;
  // At the end of the list this repeats the last entry rather than being empty.
  char nextConfig;
  bool isMax;  // at a maximum of 3
};

// Stored 2 gives 'b' now and 'c' next. Stored 9 gives level 3 and 'c' for both. Stored 0 or -4
// gives level 1 with 'a' as the next entry too, not 'b', so the next entry is not counted from the
// clamped level. The largest int guards against overflow when one is added to the stored level.
TEST_F(GameProgressionTest, GetLevelConfigClampsTheStoredLevelIntoTheList) {
  const std::vector<char> levels = {'a', 'b', 'c'};
  const std::vector<LevelConfigCase> cases = {
      {"absent", [] { PlayerPrefs::DeleteKey("Tower_1_Level"); }, 1, 'a', 'b', false},
      {"level 2", [] { PlayerPrefs::SetInt("Tower_1_Level", 2); }, 2, 'b', 'c', false},
      {"the last level", [] { PlayerPrefs::SetInt("Tower_1_Level", 3); }, 3, 'c', 'c', true},
      {"above the list", [] { PlayerPrefs::SetInt("Tower_1_Level", 9); }, 3, 'c', 'c', true},
      {"0", [] { PlayerPrefs::SetInt("Tower_1_Level", 0); }, 1, 'a', 'a', false},
      {"negative", [] { PlayerPrefs::SetInt("Tower_1_Level", -4); }, 1, 'a', 'a', false},
      {"the largest int", [] { PlayerPrefs::SetInt("Tower_1_Level", std::numeric_limits<int>::max()); }, 3, 'c', 'c', true},
  };
  for (const LevelConfigCase& c : cases) {
    c.store();
    // Starts at a value that is not a level, so a call that leaves the out parameter untouched is
    // noticed.
    int levelId = -1;
    EXPECT_EQ(GameProgression::GetLevelConfig(*_tower, levels, levelId), c.config) << c.what;
    EXPECT_EQ(levelId, c.levelId) << c.what;
    EXPECT_EQ(GameProgression::GetNextLevelConfig(*_tower, levels), c.nextConfig) << c.what;
    EXPECT_EQ(GameProgression::IsMaxLevel(*_tower, 3), c.isMax) << c.what;
  }
}

TEST_F(GameProgressionTest, AnEmptyLevelListIsLoggedAndGivesNothing) {
  engine::LogCapture log;
  const std::vector<engine::Ref<Levels::LevelConfig>> none;
  int levelId = -1;
  EXPECT_EQ(GameProgression::GetLevelConfig(*_tower, none, levelId), nullptr);
  // The out parameter is written even when there is no entry; 0 lies below the first valid level,
  // 1.
  EXPECT_EQ(levelId, 0);
  EXPECT_EQ(GameProgression::GetNextLevelConfig(*_tower, none), nullptr);
  // One error from each of the two calls.
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "No level records for save key 'Tower_1'"));
}

// ---- stored booleans ----

TEST_F(GameProgressionTest, OnlyAStoredOneReadsTrue) {
  // A flag is true only when exactly 1 is stored; other non-zero integers such as 2 and -1 read as
  // false.
  const std::vector<std::pair<int, bool>> cases = {{0, false}, {1, true}, {2, false}, {-1, false}};
  for (const auto& [stored, reads] : cases) {
    PlayerPrefs::SetInt("Tower_1_IsPurchased", stored);
    PlayerPrefs::SetInt("Tower_1_Unlocked", stored);
    PlayerPrefs::SetInt("IsTutorialCompleted", stored);
    EXPECT_EQ(GameProgression::IsPurchased(*_tower), reads) << stored;
    EXPECT_EQ(GameProgression::IsUnlocked(*_tower), reads) << stored;
    EXPECT_EQ(GameProgression::IsTutorialCompleted(), reads) << stored;
    // The fallback is true here to show that it serves absent keys only: a stored 2 still reads
    // false.
    EXPECT_EQ(PrefsExt::GetBool("Tower_1_IsPurchased", true), reads) << stored;
  }
  // A flag stored under another type is absent to an integer read.
  PlayerPrefs::SetString("Tower_1_IsPurchased", "1");
  EXPECT_FALSE(GameProgression::IsPurchased(*_tower));
  EXPECT_TRUE(PrefsExt::GetBool("Absent", true));
}

// Clearing stores 0 and keeps the key; had the key been deleted, the fallback of -1 would come
// back.
TEST_F(GameProgressionTest, SetPurchasedCanAlsoClearTheFlag) {
  GameProgression::SetPurchased(*_tower, true);
  EXPECT_EQ(PlayerPrefs::GetInt("Tower_1_IsPurchased", -1), 1);
  GameProgression::SetPurchased(*_tower, false);
  EXPECT_EQ(PlayerPrefs::GetInt("Tower_1_IsPurchased", -1), 0);
}

// ---- the tutorial ----

TEST_F(GameProgressionTest, CompletingTheTutorialNotifiesEachListenerOnce) {
  int heard = 0;
  GameProgression::TutorialCompleted().Subscribe([&] { ++heard; });

  GameProgression::SetIsTutorialCompleted(true);
  // The first completion has already dropped the subscription, so this repeated call leaves the
  // count at 1.
  GameProgression::SetIsTutorialCompleted(true);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("IsTutorialCompleted", -1), 1);

  GameProgression::SetIsTutorialCompleted(false);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("IsTutorialCompleted", -1), 0);

  // A later subscription hears the next completion, the dropped one does not.
  int late = 0;
  GameProgression::TutorialCompleted().Subscribe([&] { ++late; });
  GameProgression::SetIsTutorialCompleted(true);
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(late, 1);
}

TEST_F(GameProgressionTest, TutorialListenersBelongToTheirWorld) {
  int heard = 0;
  GameProgression::TutorialCompleted().Subscribe([&] { ++heard; });
  {
    // While this world exists it is the current one, so the completion goes to its listeners, of
    // which there are none.
    engine::World other;
    GameProgression::SetIsTutorialCompleted(true);
  }
  EXPECT_EQ(heard, 0);
  // Unlike the listeners, the flag belongs to the store, so it still reads true after the other
  // world is gone.
  EXPECT_TRUE(GameProgression::IsTutorialCompleted());
}

// ---- warehouse stock ----

class TestWarehouse : public Buildings::Warehouses::Warehouse {
 public:
  float startStock = 0;

 protected:
  // Lets a test choose the stock; startStock is read when the resource is made.
  std::unique_ptr<Abilities::Resource> CreateResource() override {
    return std::make_unique<Abilities::Resource>(startStock, 1000.0f);
  }
};

class WarehouseStockTest : public GameProgressionTest {
 protected:
  // Returns the warehouse before Initialize, so a caller that needs a stock has to call that
  // itself. A null key makes a warehouse without one. The warehouse only points at the key, and
  // the const_cast is there because the field setter is given a non-const pointer.
  TestWarehouse* MakeWarehouse(const SaveKey* key) {
    auto* warehouse = engine::GameObject::Create("Warehouse")->AddComponent<TestWarehouse>();
    EXPECT_TRUE(engine::SetFieldRef(*warehouse, "_saveKey", const_cast<SaveKey*>(key)));
    return warehouse;
  }
};

TEST_F(WarehouseStockTest, TheStockIsStoredTruncatedTowardZeroUnderTheBuildingsKey) {
  TestWarehouse* warehouse = MakeWarehouse(_tower.get());
  warehouse->Initialize();
  // 12.9 is stored as 12, and 0.99 further down as 0: the fraction is cut off, not rounded.
  warehouse->Resource()->Setup(12.9f, 1000.0f);
  GameProgression::SaveReceivedResourceValue(*warehouse);
  EXPECT_EQ(PlayerPrefs::GetInt("Tower_1_Received", -1), 12);
  EXPECT_EQ(GameProgression::GetReceivedResourceValue(*warehouse), 12);

  warehouse->Resource()->SetCurrentValue(0.99f);
  GameProgression::SaveReceivedResourceValue(*warehouse);
  EXPECT_EQ(GameProgression::GetReceivedResourceValue(*warehouse), 0);
}

TEST_F(WarehouseStockTest, StocksNoIntegerHoldsStillStoreSomethingThatReadsBack) {
  // Converting NaN or an out-of-range float to int is undefined in C++, so these need explicit
  // results: NaN gives 0 and ±1e12 the nearest int limit. -2.5 gives -2, which tells truncation
  // toward zero from rounding down.
  const std::vector<std::pair<float, int>> cases = {
      {std::nanf(""), 0}, {1e12f, std::numeric_limits<int>::max()}, {-1e12f, std::numeric_limits<int>::min()}, {-2.5f, -2}};
  for (const auto& [stock, stored] : cases) {
    GameProgression::SaveReceivedResourceValue(*_tower, stock);
    EXPECT_EQ(GameProgression::GetReceivedResourceValue(*_tower), stored) << stock;
  }
}

TEST_F(WarehouseStockTest, AContainerWithoutKeyOrStockWritesNothing) {
  engine::LogCapture log;
  TestWarehouse* keyless = MakeWarehouse(nullptr);
  keyless->Initialize();
  GameProgression::SaveReceivedResourceValue(*keyless);
  EXPECT_EQ(GameProgression::GetReceivedResourceValue(*keyless), 0);

  // Has a key but was never initialized, so it has no stock. Storing 0 for it would overwrite an
  // amount saved earlier.
  TestWarehouse* unbuilt = MakeWarehouse(_tower.get());
  GameProgression::SaveReceivedResourceValue(*unbuilt);
  EXPECT_FALSE(PlayerPrefs::HasKey("Tower_1_Received"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Building 'Warehouse' has no save key"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "'Warehouse' has no stock to save yet"));
}

// ---- the level list ----

class LevelListTest : public GameProgressionTest {
 protected:
  // Builds three named levels, enough to have a first, a middle and a last entry.
  LevelListTest() {
    for (const char* name : {"Level 1", "Level 2", "Level 3"}) {
      _owned.push_back(std::make_unique<Levels::LevelConfig>());
      _owned.back()->SetName(name);
      _levels.emplace_back(_owned.back().get());
    }
  }
  // Owns the configs that _levels refers to. It is declared first so that it is destroyed last,
  // after the references.
  std::vector<std::unique_ptr<Levels::LevelConfig>> _owned;
  std::vector<engine::Ref<Levels::LevelConfig>> _levels;
};

// The stored value is an index from 0, unlike the levels of objects: with nothing stored the first
// entry is current, and 2 means the third.
TEST_F(LevelListTest, TheCurrentLevelIsTheEntryAtTheStoredIndex) {
  EXPECT_EQ(GameProgression::GetCurrentLevel(_levels), _levels[0]);
  GameProgression::SetCurrentGameLevel(2);
  EXPECT_EQ(GameProgression::GetCurrentLevel(_levels), _levels[2]);
}

// 7 is played as index 2 and -1 as index 0, with one warning for each read.
TEST_F(LevelListTest, AStoredIndexOutsideTheListIsClampedWithAWarning) {
  engine::LogCapture log;
  GameProgression::SetCurrentGameLevel(7);
  EXPECT_EQ(GameProgression::GetCurrentLevel(_levels), _levels[2]);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "Stored \"Current_Level\" 7 is outside the 3 levels; playing level index 2"));
  GameProgression::SetCurrentGameLevel(-1);
  EXPECT_EQ(GameProgression::GetCurrentLevel(_levels), _levels[0]);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 2);
  // Reading does not repair the store.
  EXPECT_EQ(GameProgression::CurrentGameLevel(), -1);
}

// Starts from the default index 0 and goes to 1, then 2. The third call returns the last entry
// again and leaves 2 stored.
TEST_F(LevelListTest, SetNextLevelAdvancesUntilTheLastEntry) {
  EXPECT_EQ(GameProgression::SetNextLevel(_levels), _levels[1]);
  EXPECT_EQ(GameProgression::CurrentGameLevel(), 1);
  EXPECT_EQ(GameProgression::SetNextLevel(_levels), _levels[2]);
  EXPECT_EQ(GameProgression::CurrentGameLevel(), 2);
  EXPECT_EQ(GameProgression::SetNextLevel(_levels), _levels[2]);
  EXPECT_EQ(GameProgression::CurrentGameLevel(), 2);
}

// 9 is clamped to 2, already the last entry, so that entry is returned and nothing is written. -3
// is clamped to 0, so the step goes to index 1, and storing it replaces the bad value.
TEST_F(LevelListTest, SetNextLevelFromABadStoredIndexMovesFromTheClampedOne) {
  engine::LogCapture log;
  GameProgression::SetCurrentGameLevel(9);
  EXPECT_EQ(GameProgression::SetNextLevel(_levels), _levels[2]);
  EXPECT_EQ(GameProgression::CurrentGameLevel(), 9);  // nothing stored past the last entry
  GameProgression::SetCurrentGameLevel(-3);
  EXPECT_EQ(GameProgression::SetNextLevel(_levels), _levels[1]);
  EXPECT_EQ(GameProgression::CurrentGameLevel(), 1);
}

TEST_F(LevelListTest, AnEmptyLevelListHasNoCurrentOrNextLevel) {
  engine::LogCapture log;
  const std::vector<engine::Ref<Levels::LevelConfig>> none;
  EXPECT_EQ(GameProgression::GetCurrentLevel(none), nullptr);
  EXPECT_EQ(GameProgression::SetNextLevel(none), nullptr);
  // Without entries there is no index to move to, so SetNextLevel must leave the store untouched.
  EXPECT_FALSE(PlayerPrefs::HasKey("Current_Level"));
  EXPECT_EQ(log.Count(engine::LogType::Error), 2);
}

// ---- weapons and buildings ----

class WeaponProgressionTest : public GameProgressionTest {
 protected:
  // A null key makes a weapon without one; the name matters because it appears in the logged
  // error.
  Weapons::Weapon* MakeWeapon(const std::string& name, const SaveKey* key) {
    engine::GameObject* go = engine::GameObject::Create(name);
    auto* weapon = go->AddComponent<Weapons::Weapon>();
    EXPECT_TRUE(engine::SetFieldRef(*weapon, "_saveKey", const_cast<SaveKey*>(key)));
    return weapon;
  }
  std::unique_ptr<SaveKey> _axeKey = MakeSaveKey("Weapon_Axe");
  std::unique_ptr<SaveKey> _bowKey = MakeSaveKey("Weapon_Bow");
};

TEST_F(WeaponProgressionTest, SelectingAWeaponStoresItsKeyAndFindsItsTemplate) {
  Weapons::Weapon* axe = MakeWeapon("Axe", _axeKey.get());
  Weapons::Weapon* bow = MakeWeapon("Bow", _bowKey.get());
  Weapons::Weapon* secondBow = MakeWeapon("Bow copy", _bowKey.get());
  // The null entry stands before the match, so the search has to step over it. Two weapons share
  // the bow's key, and the first in list order must be returned.
  const std::vector<engine::Ref<Weapons::Weapon>> all = {axe, nullptr, bow, secondBow};

  // Nothing is selected yet, which gives no template rather than the first weapon.
  EXPECT_EQ(GameProgression::GetSelectedWeaponTemplate(all), nullptr);
  GameProgression::SelectWeapon(*bow);
  EXPECT_TRUE(GameProgression::HasSelectedWeapon());
  EXPECT_EQ(PlayerPrefs::GetString("Current_Weapon"), "Weapon_Bow");
  EXPECT_EQ(GameProgression::GetSelectedWeaponTemplate(all), bow);

  GameProgression::SetCurrentWeaponKey("weapon_bow");  // ordinal: case matters
  EXPECT_EQ(GameProgression::GetSelectedWeaponTemplate(all), nullptr);
}

// Both flags are kept under the weapon's own save key, so they outlast the component; the raw
// reads confirm the full key names.
TEST_F(WeaponProgressionTest, WeaponFlagsLiveUnderTheWeaponsKey) {
  Weapons::Weapon* axe = MakeWeapon("Axe", _axeKey.get());
  EXPECT_FALSE(GameProgression::IsWeaponUnlocked(*axe));
  EXPECT_FALSE(GameProgression::IsWeaponPurchased(*axe));
  GameProgression::SetWeaponUnlocked(*axe);
  GameProgression::SetWeaponPurchased(*axe);
  EXPECT_EQ(PlayerPrefs::GetInt("Weapon_Axe_Unlocked", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Weapon_Axe_IsPurchased", -1), 1);
  EXPECT_TRUE(GameProgression::IsWeaponUnlocked(*axe));
  EXPECT_TRUE(GameProgression::IsWeaponPurchased(*axe));
}

// All three calls tolerate the missing key: selecting stores no current weapon, and the purchase
// check answers false.
TEST_F(WeaponProgressionTest, AWeaponWithoutASaveKeyIsLoggedAndWritesNothing) {
  engine::LogCapture log;
  Weapons::Weapon* keyless = MakeWeapon("Keyless", nullptr);
  GameProgression::SelectWeapon(*keyless);
  GameProgression::SetWeaponUnlocked(*keyless);
  EXPECT_FALSE(GameProgression::IsWeaponPurchased(*keyless));
  EXPECT_FALSE(GameProgression::HasSelectedWeapon());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Weapon 'Keyless' has no save key"));
}

// Smallest concrete building; its empty Initialize adds no set-up of its own, leaving only the
// save key to matter.
class TestBuilding : public Buildings::Base::Building {
 public:
  void Initialize() override {}
};

TEST_F(GameProgressionTest, SetBuildingPurchasedWritesTheBuildingsOwnFlag) {
  engine::LogCapture log;
  engine::GameObject* go = engine::GameObject::Create("Sawmill");
  auto* building = go->AddComponent<TestBuilding>();
  // The building has no key yet, so this call can only log; the same building is given one below
  // and the call repeated.
  GameProgression::SetBuildingPurchased(*building, true);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Building 'Sawmill' has no save key"));

  ASSERT_TRUE(engine::SetFieldRef(*building, "_saveKey", _tower.get()));
  GameProgression::SetBuildingPurchased(*building, true);
  EXPECT_TRUE(GameProgression::IsPurchased(*_tower));
  GameProgression::SetBuildingPurchased(*building, false);
  // Read from the raw store with -1 as the fallback, so it proves that 0 was written and the key
  // not just removed.
  EXPECT_EQ(PlayerPrefs::GetInt("Tower_1_IsPurchased", -1), 0);
}

}  // namespace
}  // namespace Scripts::Progression
