/*
 * Checks how ConnectPref ties an observable to a key in the player prefs. Connecting loads the
 * stored value or, if the key is absent, takes and stores the given default; from then on each
 * real change is written to the key. Bools are kept as integers, int, float and string in their
 * own form, and other types as JSON text. The fixture gives each test a fresh in-memory store; the
 * last test uses a database file instead to show that a value outlives the store object.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Prefs/MemoryPrefsStore.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Prefs/SqlitePrefsStore.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableUtils.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {
namespace {

using engine::PlayerPrefs;

class ConnectPrefTest : public ::testing::Test {
 protected:
  engine::PrefsScope prefs;  // a fresh in-memory store
  engine::LogCapture log;
};

TEST_F(ConnectPrefTest, AbsentKeyGetsTheDefaultAtOnce) {
  ObservableData<bool> flag(false);
  ObservableData<int> level(0);
  ObservableData<float> volume(0.0f);
  ObservableData<std::string> name("");
  ObservableUtils::ConnectPref(flag, "vibrationActive", true);
  ObservableUtils::ConnectPref(level, "Level", 5);
  ObservableUtils::ConnectPref(volume, "Volume", 0.75f);
  ObservableUtils::ConnectPref(name, "Name", "guest");

  EXPECT_TRUE(flag.Value());
  EXPECT_EQ(level.Value(), 5);
  EXPECT_EQ(volume.Value(), 0.75f);
  EXPECT_EQ(name.Value(), "guest");
  // The fallbacks -1 and "?" differ from the defaults used above, so a key that was never written
  // would show up here. The bool is read as an integer: true is stored as 1.
  EXPECT_EQ(PlayerPrefs::GetInt("vibrationActive", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Level", -1), 5);
  EXPECT_EQ(PlayerPrefs::GetFloat("Volume", -1), 0.75f);
  EXPECT_EQ(PlayerPrefs::GetString("Name", "?"), "guest");
}

// One row: the integer found in the store, the bool it must load as, and the integer that must
// replace it. For example, 5 loads as true and is rewritten as 1, while -3 loads as false and
// becomes 0.
struct StoredFlag {
  int stored;
  bool reads;
  int writtenBack;
};

class ConnectPrefFlagTest : public ConnectPrefTest, public ::testing::WithParamInterface<StoredFlag> {};

TEST_P(ConnectPrefFlagTest, StoredIntegerAboveZeroIsTrueAndIsWrittenBackAsOneOrZero) {
  PlayerPrefs::SetInt("flag", GetParam().stored);
  // Starts as the opposite of the expected value, so a load that did nothing would fail. The
  // default below is true, so a false result for 0 or -3 can't have come from it.
  ObservableData<bool> flag(!GetParam().reads);
  ObservableUtils::ConnectPref(flag, "flag", true);
  EXPECT_EQ(flag.Value(), GetParam().reads);
  EXPECT_EQ(PlayerPrefs::GetInt("flag", -100), GetParam().writtenBack);
}

INSTANTIATE_TEST_SUITE_P(Values, ConnectPrefFlagTest,
                         ::testing::Values(StoredFlag{5, true, 1}, StoredFlag{1, true, 1}, StoredFlag{0, false, 0},
                                           StoredFlag{-3, false, 0}));

TEST_F(ConnectPrefTest, EveryRealChangeIsWrittenBack) {
  ObservableData<int> level(0);
  ObservableUtils::ConnectPref(level, "Level", 1);
  level.SetValue(4);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 4);

  // Writing the same value again writes nothing: an outside change of the key survives it.
  PlayerPrefs::SetInt("Level", 99);
  level.SetValue(4);
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 99);

  ObservableData<bool> flag(true);
  ObservableUtils::ConnectPref(flag, "flag", true);
  flag.SetValue(false);
  EXPECT_EQ(PlayerPrefs::GetInt("flag", -1), 0);
}

TEST_F(ConnectPrefTest, EarlierListenersHearTheLoadedValueOnlyWhenItDiffers) {
  PlayerPrefs::SetInt("same", 3);
  PlayerPrefs::SetInt("other", 8);
  ObservableData<int> same(3), other(3);
  std::vector<int> heardSame, heardOther;
  same.AddListener([&](const int& v) { heardSame.push_back(v); });
  other.AddListener([&](const int& v) { heardOther.push_back(v); });

  ObservableUtils::ConnectPref(same, "same", 0);
  ObservableUtils::ConnectPref(other, "other", 0);
  // Both lists open with the replay of 3. Loading 3 into same is no change, while other goes from
  // 3 to 8 and notifies.
  EXPECT_EQ(heardSame, (std::vector<int>{3}));
  EXPECT_EQ(heardOther, (std::vector<int>{3, 8}));
}

TEST_F(ConnectPrefTest, NewListenerAloneHearsTheCurrentValue) {
  PlayerPrefs::SetInt("Level", 7);
  ObservableData<int> level(0);
  ObservableUtils::ConnectPref(level, "Level", 1);
  std::vector<std::string> heard;
  level.AddListener([&](const int& v) { heard.push_back("a" + std::to_string(v)); });
  level.AddListener([&](const int& v) { heard.push_back("b" + std::to_string(v)); });
  EXPECT_EQ(heard, (std::vector<std::string>{"a7", "b7"}));
  level.SetValue(8);
  EXPECT_EQ(heard, (std::vector<std::string>{"a7", "b7", "a8", "b8"}));
}

TEST_F(ConnectPrefTest, ConnectingDoesNotSave) {
  // Passes reads and writes on to an in-memory store and counts Save calls, which it does not
  // forward.
  class CountingStore : public engine::PrefsStore {
   public:
    int saves = 0;
    engine::MemoryPrefsStore inner;
    int32_t GetInt(std::string_view k, int32_t d) const override { return inner.GetInt(k, d); }
    float GetFloat(std::string_view k, float d) const override { return inner.GetFloat(k, d); }
    std::string GetString(std::string_view k, std::string_view d) const override { return inner.GetString(k, d); }
    void SetInt(std::string_view k, int32_t v) override { inner.SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { inner.SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { inner.SetString(k, v); }
    bool HasKey(std::string_view k) const override { return inner.HasKey(k); }
    void DeleteKey(std::string_view k) override { inner.DeleteKey(k); }
    void DeleteAll() override { inner.DeleteAll(); }
    void Save() override { ++saves; }
  };
  auto store = std::make_shared<CountingStore>();
  // Installed on top of the fixture's own scope, so the writes below land in the counting store;
  // the test keeps its shared pointer to inspect it afterwards.
  engine::PrefsScope scope(store);
  ObservableData<int> level(0);
  ObservableUtils::ConnectPref(level, "Level", 1);
  level.SetValue(2);
  EXPECT_EQ(store->saves, 0);
  EXPECT_EQ(store->inner.GetInt("Level"), 2);
}

// Fields names the members for the JSON conversion, so its strings and their order show up in the
// stored text. EXPECT_EQ below needs the defaulted ==.
struct Progress {
  int level = 0;
  std::vector<int> stars;
  template <class V>
  void Fields(V& v) {
    v("level", level);
    v("stars", stars);
  }
  bool operator==(const Progress&) const = default;
};

TEST_F(ConnectPrefTest, OtherTypesAreStoredAsJson) {
  ObservableData<Progress> progress;
  ObservableUtils::ConnectPref(progress, "progress", Progress{1, {}});
  EXPECT_EQ(PlayerPrefs::GetString("progress"), R"({"level":1,"stars":[]})");
  progress.SetValue(Progress{2, {3, 1}});
  EXPECT_EQ(PlayerPrefs::GetString("progress"), R"({"level":2,"stars":[3,1]})");

  ObservableData<Progress> reloaded;
  // The default here is an empty Progress, so level 2 with stars 3 and 1 must come from the stored
  // text.
  ObservableUtils::ConnectPref(reloaded, "progress", Progress{});
  EXPECT_EQ(reloaded.Value(), (Progress{2, {3, 1}}));

  ObservableData<engine::Vector3> point;
  ObservableUtils::ConnectPref(point, "point", engine::Vector3{1, 2, 3});
  ObservableData<engine::Vector3> point2;
  ObservableUtils::ConnectPref(point2, "point", engine::Vector3{});
  EXPECT_EQ(point2.Value(), (engine::Vector3{1, 2, 3}));
  EXPECT_TRUE(log.Entries().empty());
}

TEST_F(ConnectPrefTest, AnUnreadableStoredValueIsKeptBeforeTheDefaultReplacesIt) {
  // Two ways to be unreadable: JSON whose level is text where an int is needed, and a stored
  // integer where JSON text is expected.
  const engine::PrefsValue bad[] = {std::string(R"({"level":"high"})"), int32_t{3}};
  for (const engine::PrefsValue& value : bad) {
    log.Clear();
    // Also drops the backup left by the previous round, so that both rounds can expect the name
    // ending in backup-1.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Store().Set("progress", value);
    ObservableData<Progress> progress;
    ObservableUtils::ConnectPref(progress, "progress", Progress{4, {}});
    EXPECT_EQ(progress.Value().level, 4);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Warning, "Stored value of 'progress' is not a Progress ("));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Warning, "kept it as 'progress.backup-1' and using the default"));
    // Compares the whole PrefsValue, so the backup must keep the stored type as well as the
    // content: the integer 3 stays an integer.
    EXPECT_EQ(PlayerPrefs::Get("progress.backup-1"), value);
    EXPECT_EQ(PlayerPrefs::GetString("progress"), R"({"level":4,"stars":[]})") << "the default replaces it";
  }
}

TEST(ConnectPrefFileTest, ValueSurvivesARestart) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "connectpref-XXXXXX").string();
  // mkdtemp overwrites the trailing X characters in place, so it needs a writable buffer, and dir
  // must be taken from pattern after the call.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  const fs::path dir = pattern;
  {
    auto opened = engine::SqlitePrefsStore::Open(dir / "prefs.db");
    ASSERT_TRUE(opened) << opened.Error();
    // The store moves into the scope, which ends with this block, so the second half has to read
    // from the file. It connects with default 1 again, which makes 6 proof of a real load.
    engine::PrefsScope scope(std::shared_ptr<engine::PrefsStore>(std::move(opened.Value())));
    ObservableData<int> level(0);
    ObservableUtils::ConnectPref(level, "Level", 1);
    level.SetValue(6);
  }
  {
    auto opened = engine::SqlitePrefsStore::Open(dir / "prefs.db");
    ASSERT_TRUE(opened) << opened.Error();
    engine::PrefsScope scope(std::shared_ptr<engine::PrefsStore>(std::move(opened.Value())));
    ObservableData<int> level(0);
    ObservableUtils::ConnectPref(level, "Level", 1);
    EXPECT_EQ(level.Value(), 6);
  }
  std::error_code ec;
  // With an error code this overload reports a failure without throwing, so a failed cleanup
  // doesn't fail the test.
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
