/*
 * Pins down how progression records are stored and read back. The first tests fix the exact JSON
 * text of each record and the limits on its values; the rest go through GameProgression and a real
 * store, where a record lies under its save key's name plus "_Save_Data". A stored value that
 * cannot be read is copied to a numbered backup key and replaced by the default record, with a
 * warning. The texts are compared whole, so renaming or reordering a serialized field fails here.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Prefs/JsonUtility.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Buildings/Mines/MineSaveData.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/PlayerData.h"
#include "Scripts/Progression/ProgressionFixture.h"
#include "Scripts/TowerDefence/Triggers/Data/PurchaseData.h"

namespace Scripts::Progression {
namespace {

using Buildings::Mines::MineSaveData;
using engine::JsonUtility;
using engine::PlayerPrefs;
using Money::ResourceType;
using Testing::MakeSaveKey;
using TowerDefence::Triggers::Data::PurchaseData;
using TowerDefence::Triggers::Data::ResourceData;

// ---- the stored texts ----

TEST(SavedRecordTexts, PlayerDataIsMoneyThenTheTwoLevels) {
  PlayerData record;
  EXPECT_EQ(JsonUtility::ToJson(record), R"({"_money":0,"_currentSpeedLevel":1,"_currentInventoryLevel":1})");
  record.SetMoney(250);
  EXPECT_EQ(JsonUtility::ToJson(record), R"({"_money":250,"_currentSpeedLevel":1,"_currentInventoryLevel":1})");
}

// Resource types are stored by number: Crystals 0, Wood 1, Gold 2, Berries 3. Renumbering them
// would change the meaning of existing saves. Rows keep the order they were given in, and a row
// with amount 0 is still written.
TEST(SavedRecordTexts, PurchaseDataIsItsRowsInOrderWithTypesAsNumbers) {
  const PurchaseData cost({{ResourceType::Wood, 5}, {ResourceType::Crystals, 120}, {ResourceType::Berries, 0}});
  EXPECT_EQ(JsonUtility::ToJson(cost),
            R"({"_costData":[{"_resourceType":1,"_amount":5},{"_resourceType":0,"_amount":120},)"
            R"({"_resourceType":3,"_amount":0}]})");
  EXPECT_EQ(JsonUtility::ToJson(PurchaseData{}), R"({"_costData":[]})");
}

TEST(SavedRecordTexts, MineSaveDataIsLevelAndReceived) {
  MineSaveData record;
  EXPECT_EQ(JsonUtility::ToJson(record), R"({"Level":1,"Received":0})");
  record.Level = 2;
  record.Received = 7;
  EXPECT_EQ(JsonUtility::ToJson(record), R"({"Level":2,"Received":7})");
}

// Negative input becomes 0 through the setters and through ResourceData's constructor alike;
// setting -1 over 4 gives 0, it does not keep the 4.
TEST(SavedRecordValues, MoneyAndAmountsNeverGoBelowZero) {
  PlayerData record;
  record.SetMoney(-5);
  EXPECT_EQ(record.Money(), 0);
  ResourceData row(ResourceType::Gold, -3);
  EXPECT_EQ(row.Amount(), 0);
  row.SetAmount(4);
  row.SetAmount(-1);
  EXPECT_EQ(row.Amount(), 0);
}

TEST(SavedRecordValues, AHeroRecordIsKeptWithinTheHerosLevels) {
  engine::LogCapture log;
  PlayerData record;
  // Loading from JSON does not apply the limits, so the record holds -9, 7 and 0 until KeepWithin
  // is called.
  ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"_money":-9,"_currentSpeedLevel":7,"_currentInventoryLevel":0})", record));
  // The arguments are the highest speed and inventory levels; the lowest is 1 for both. Money goes
  // from -9 to 0, speed from 7 to 3 and inventory from 0 to 1, with one warning for each
  // correction.
  record.KeepWithin(3, 4);
  EXPECT_EQ(record.Money(), 0);
  EXPECT_EQ(record.CurrentSpeedLevel(), 3);
  EXPECT_EQ(record.CurrentInventoryLevel(), 1);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Hero record: _currentSpeedLevel 7 is outside 1..3; using 3"));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 3);

  log.Clear();
  // A record already within its limits passes without a warning, so a second call changes and
  // reports nothing.
  record.KeepWithin(3, 4);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0);
}

// ---- through the store ----

class SavedRecordStoreTest : public Testing::ProgressionTest {
 protected:
  std::unique_ptr<SaveKey> _zone = MakeSaveKey("Building_Trigger_Sawmill");
};

TEST_F(SavedRecordStoreTest, ARecordReadsBackAsSaved) {
  PurchaseData cost({{ResourceType::Wood, 5}, {ResourceType::Gold, 2}});
  // Lowers Wood from 5 to 3 after construction, so the checks below prove that the current amounts
  // are saved, not the initial ones.
  cost.CostDataList()[0].SetAmount(3);
  GameProgression::SaveData(*_zone, cost);
  EXPECT_TRUE(GameProgression::HasData(*_zone));
  EXPECT_EQ(PlayerPrefs::GetString("Building_Trigger_Sawmill_Save_Data"),
            R"({"_costData":[{"_resourceType":1,"_amount":3},{"_resourceType":2,"_amount":2}]})");

  const PurchaseData loaded = GameProgression::LoadData<PurchaseData>(*_zone);
  // An ASSERT, since the lines below index both rows.
  ASSERT_EQ(loaded.CostDataList().size(), 2u);
  EXPECT_EQ(loaded.CostDataList()[0].ResourceType(), ResourceType::Wood);
  EXPECT_EQ(loaded.CostDataList()[0].Amount(), 3);
  EXPECT_EQ(loaded.CostDataList()[1].ResourceType(), ResourceType::Gold);
  EXPECT_EQ(loaded.CostDataList()[1].Amount(), 2);
}

// The key exists in the store here, yet HasData must answer false and loading must give a default
// record.
TEST_F(SavedRecordStoreTest, AnEmptyStringIsNoRecord) {
  PlayerPrefs::SetString("Building_Trigger_Sawmill_Save_Data", "");
  EXPECT_FALSE(GameProgression::HasData(*_zone));
  EXPECT_TRUE(GameProgression::LoadData<PurchaseData>(*_zone).CostDataList().empty());
}

struct BadValue {
  // Also serves as the test's name suffix, so it must be unique and made of letters, digits or
  // underscores.
  const char* what;
  engine::PrefsValue value;
  const char* reason;  // part of the warning
};

class UnreadableRecord : public SavedRecordStoreTest, public ::testing::WithParamInterface<BadValue> {};

TEST_P(UnreadableRecord, IsKeptUnderABackupKeyBeforeASaveReplacesIt) {
  const BadValue& bad = GetParam();
  const std::unique_ptr<SaveKey> hero = MakeSaveKey("Hero");
  // Written through the store's generic Set because some of the bad values are an int or a float,
  // which SetString could not produce.
  PlayerPrefs::Store().Set("Hero_Save_Data", bad.value);

  engine::LogCapture log;
  const PlayerData record = GameProgression::LoadData<PlayerData>(*hero);
  EXPECT_EQ(record.Money(), 0);
  EXPECT_EQ(record.CurrentSpeedLevel(), 1);
  EXPECT_EQ(record.CurrentInventoryLevel(), 1);
  // Stops the test unless there is exactly one warning, as the next line reads the first entry.
  ASSERT_EQ(log.Count(engine::LogType::Warning), 1);
  const std::string& warning = log.Entries()[0].message;
  EXPECT_TRUE(warning.starts_with("Stored value of 'Hero_Save_Data' is not a PlayerData (")) << warning;
  EXPECT_NE(warning.find(bad.reason), std::string::npos) << warning;
  EXPECT_TRUE(warning.ends_with("); kept it as 'Hero_Save_Data.backup-1' and using the default")) << warning;
  EXPECT_EQ(PlayerPrefs::Get("Hero_Save_Data.backup-1"), bad.value);

  // Read again (another run before any save): the one backup serves.
  GameProgression::LoadData<PlayerData>(*hero);
  // The value is unchanged since the first load, so it must not be copied a second time.
  EXPECT_FALSE(PlayerPrefs::HasKey("Hero_Save_Data.backup-2"));
  // Only this save overwrites the unreadable value; the backup must survive it unchanged.
  GameProgression::SaveData(*hero, record);
  EXPECT_EQ(PlayerPrefs::GetString("Hero_Save_Data"),
            R"({"_money":0,"_currentSpeedLevel":1,"_currentInventoryLevel":1})");
  EXPECT_EQ(PlayerPrefs::Get("Hero_Save_Data.backup-1"), bad.value);
}

// The cases cover text that is not valid JSON, JSON of the wrong shape or field type, and values
// stored as numbers. 99999999999 is above 2147483647, the largest 32-bit integer. The NUL case
// passes a length because the string would otherwise end at the NUL: 16 takes the 13 characters of
// valid JSON, the NUL and two characters after it.
INSTANTIATE_TEST_SUITE_P(
    SavedRecords, UnreadableRecord,
    ::testing::Values(BadValue{"NotJson", std::string("not json"), "invalid JSON"},
                      BadValue{"Truncated", std::string(R"({"_money":12,"_currentSpee)"), "invalid JSON"},
                      BadValue{"NotAnObject", std::string("[1,2,3]"), "expected object, got array"},
                      BadValue{"WrongFieldKind", std::string(R"({"_money":"lots"})"), "field '_money'"},
                      BadValue{"FractionalLevel", std::string(R"({"_money":1,"_currentSpeedLevel":1.5})"),
                               "field '_currentSpeedLevel'"},
                      BadValue{"TooLarge", std::string(R"({"_money":99999999999})"), "field '_money'"},
                      BadValue{"TextAfterANul", std::string("{\"_money\":40}\0junk", 16), "NUL byte"},
                      BadValue{"AnInteger", int32_t{40}, "it holds an integer, not text"},
                      BadValue{"AFloat", 2.5f, "it holds a float, not text"}),
    [](const ::testing::TestParamInfo<BadValue>& info) { return std::string(info.param.what); });

// Backups are made on loading, so each bad value is loaded before the next replaces it. The second
// differs from what backup-1 holds and takes the next free number, leaving the first copy intact.
TEST_F(SavedRecordStoreTest, ADifferentBadValueLaterGetsItsOwnBackup) {
  const std::unique_ptr<SaveKey> hero = MakeSaveKey("Hero");
  engine::LogCapture log;
  PlayerPrefs::SetString("Hero_Save_Data", "first");
  GameProgression::LoadData<PlayerData>(*hero);
  PlayerPrefs::SetString("Hero_Save_Data", "second");
  GameProgression::LoadData<PlayerData>(*hero);
  EXPECT_EQ(PlayerPrefs::GetString("Hero_Save_Data.backup-1"), "first");
  EXPECT_EQ(PlayerPrefs::GetString("Hero_Save_Data.backup-2"), "second");
}

}  // namespace
}  // namespace Scripts::Progression
