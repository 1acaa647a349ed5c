#pragma once
// The game's progress in the preference store: level counters, the tutorial flag, the selected
// weapon, and per-object levels, flags, warehouse stock and records under a SaveKey plus a suffix.
// Every write goes to the store at once. A missing key reads as its default, so a fresh store needs
// no set-up.
//
// Values read back and used as indices are kept inside their lists: a stored level is clamped to
// 1 .. the number of level records, "Current_Level" to the level list (with a warning, since only a
// damaged store or a shortened level list gets it there).
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"
#include "Engine/Prefs/JsonUtility.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Scripts/Progression/ISaveData.h"
#include "Scripts/Progression/SaveKey.h"

namespace Scripts::Buildings::Base {
class Building;
class ResourceContainer;
}
namespace Scripts::Levels {
class LevelConfig;
}
namespace Scripts::Weapons {
class Weapon;
}

namespace Scripts::Progression {

// The world's listeners of the tutorial's completion.
class GameProgressionState : public engine::WorldService {
 public:
  explicit GameProgressionState(engine::World&) {}
  engine::Event<> TutorialCompleted;
};

class GameProgression {
 public:
  static constexpr std::string_view CurrentLevelKey = "Current_Level";
  static constexpr std::string_view PassedLevelKey = "Passed_Level";
  static constexpr std::string_view CurrentWeaponKeyName = "Current_Weapon";
  static constexpr std::string_view TutorialCompletedKey = "IsTutorialCompleted";
  static constexpr std::string_view FirstStealingDemonstratedKey = "First_Stealing_Demonstrated";

  static constexpr std::string_view LevelSuffix = "_Level";
  static constexpr std::string_view ReceivedSuffix = "_Received";
  static constexpr std::string_view PurchasedSuffix = "_IsPurchased";
  static constexpr std::string_view UnlockedSuffix = "_Unlocked";
  static constexpr std::string_view SaveDataSuffix = "_Save_Data";

  // 0-based index into the game's level list.
  static int CurrentGameLevel() { return engine::PlayerPrefs::GetInt(CurrentLevelKey, 0); }
  static void SetCurrentGameLevel(int value) { engine::PlayerPrefs::SetInt(CurrentLevelKey, value); }
  // Won tower-defence levels.
  static int PassedLevelsCount() { return engine::PlayerPrefs::GetInt(PassedLevelKey, 0); }
  static void SetPassedLevelsCount(int value) { engine::PlayerPrefs::SetInt(PassedLevelKey, value); }

  static bool IsTutorialCompleted();
  // Setting true stores it, tells the listeners of TutorialCompleted and then drops them all, so each
  // subscription hears it at most once. Setting false only stores it.
  static void SetIsTutorialCompleted(bool value);
  // The current world's event (the siege driver waits on it).
  static engine::Event<>& TutorialCompleted();

  // The selected weapon's save key string; "" when none was ever selected.
  static std::string CurrentWeaponKey() { return engine::PlayerPrefs::GetString(CurrentWeaponKeyName, ""); }
  static void SetCurrentWeaponKey(std::string_view key) { engine::PlayerPrefs::SetString(CurrentWeaponKeyName, key); }
  static bool HasSelectedWeapon() { return engine::PlayerPrefs::HasKey(CurrentWeaponKeyName); }
  static void SelectWeapon(const Weapons::Weapon& weapon);
  // The first template whose save key string is the selected one; none when no template matches.
  static engine::Ref<Weapons::Weapon> GetSelectedWeaponTemplate(const std::vector<engine::Ref<Weapons::Weapon>>& weapons);

  // 1-based level of the object; 1 when absent.
  static int GetLevel(const SaveKey& key) { return engine::PlayerPrefs::GetInt(Key(key, LevelSuffix), 1); }
  static bool IsMaxLevel(const SaveKey& key, int maxLevel) { return GetLevel(key) >= maxLevel; }
  // Levels below 2 are stored as 1.
  static void SetLevel(const SaveKey& key, int level) {
    engine::PlayerPrefs::SetInt(Key(key, LevelSuffix), std::max(level, 1));
  }

  // The record of the stored level, clamped to 1 .. levels.size(); levelId gets that level. An empty
  // list is a content error: logged, levelId 0 and a default T.
  template <class T>
  static T GetLevelConfig(const SaveKey& key, const std::vector<T>& levels, int& levelId) {
    if (levels.empty()) {
      ReportNoLevels(key);
      levelId = 0;
      return T{};
    }
    levelId = ClampLevel(GetLevel(key), levels.size());
    return levels[static_cast<size_t>(levelId - 1)];
  }
  // The record of the stored level + 1, clamped the same way: the last record at the maximum level.
  template <class T>
  static T GetNextLevelConfig(const SaveKey& key, const std::vector<T>& levels) {
    if (levels.empty()) {
      ReportNoLevels(key);
      return T{};
    }
    return levels[static_cast<size_t>(ClampLevel(int64_t{GetLevel(key)} + 1, levels.size()) - 1)];
  }

  // A warehouse's stored stock, under its building key; 0 when absent.
  static int GetReceivedResourceValue(const Buildings::Base::ResourceContainer& container);
  static int GetReceivedResourceValue(const SaveKey& key) { return engine::PlayerPrefs::GetInt(Key(key, ReceivedSuffix), 0); }
  // The stock's current value as a whole number, truncated toward zero. A container without a save
  // key or not initialised yet (no stock) writes nothing (logged).
  static void SaveReceivedResourceValue(const Buildings::Base::ResourceContainer& container);
  static void SaveReceivedResourceValue(const SaveKey& key, float stock);

  static bool IsPurchased(const SaveKey& key);
  static void SetPurchased(const SaveKey& key);
  static void SetPurchased(const SaveKey& key, bool value);
  static bool IsUnlocked(const SaveKey& key);
  static void SetUnlocked(const SaveKey& key);

  // The same over a weapon's save key; a weapon without one reads false and writes nothing (logged).
  static bool IsWeaponUnlocked(const Weapons::Weapon& weapon);
  static bool IsWeaponPurchased(const Weapons::Weapon& weapon);
  static void SetWeaponUnlocked(const Weapons::Weapon& weapon);
  static void SetWeaponPurchased(const Weapons::Weapon& weapon);

  // The building's own "_IsPurchased"; a building without a save key writes nothing (logged).
  static void SetBuildingPurchased(const Buildings::Base::Building& building, bool value);

  // The level list's entry at "Current_Level" (clamped into the list); none for an empty list.
  static engine::Ref<Levels::LevelConfig> GetCurrentLevel(const std::vector<engine::Ref<Levels::LevelConfig>>& levels);
  // Moves "Current_Level" on by one and returns that entry; at the last entry stores nothing and
  // returns it.
  static engine::Ref<Levels::LevelConfig> SetNextLevel(const std::vector<engine::Ref<Levels::LevelConfig>>& levels);

  static bool HasData(const SaveKey& key) { return !engine::PlayerPrefs::GetString(Key(key, SaveDataSuffix), "").empty(); }

  // The stored record, or a new one when nothing is stored. A stored value that does not read as a T
  // (not its record, or not text) is kept under a backup key with a warning and a new record
  // returned, so that the next SaveData writes over no progress.
  template <SaveRecord T>
  static T LoadData(const SaveKey& key) {
    const std::string storeKey = Key(key, SaveDataSuffix);
    const std::optional<engine::PrefsValue> stored = engine::PlayerPrefs::Get(storeKey);
    if (!stored) return T{};
    const std::string* text = std::get_if<std::string>(&*stored);
    if (!text) {
      engine::PlayerPrefs::KeepUnreadable(storeKey, engine::TypeName<T>(),
                                          std::string("it holds ") + engine::PrefsTypeName(*stored) + ", not text");
      return T{};
    }
    if (text->empty()) return T{};
    engine::Result<T> record = engine::JsonUtility::FromJson<T>(*text);
    if (!record) {
      engine::PlayerPrefs::KeepUnreadable(storeKey, engine::TypeName<T>(), record.Error());
      return T{};
    }
    return std::move(record.Value());
  }
  template <SaveRecord T>
  static void SaveData(const SaveKey& key, const T& record) {
    engine::PlayerPrefs::SetString(Key(key, SaveDataSuffix), engine::JsonUtility::ToJson(record));
  }

  static std::string Key(const SaveKey& key, std::string_view suffix) {
    std::string result = key.Key();
    result += suffix;
    return result;
  }

 private:
  // Wide, so that the stored level + 1 cannot overflow.
  static int ClampLevel(int64_t level, size_t count) {
    const int64_t last = static_cast<int64_t>(std::min<size_t>(count, std::numeric_limits<int>::max()));
    return static_cast<int>(std::clamp<int64_t>(level, 1, last));
  }
  static int TruncateStock(float stock);
  static void ReportNoLevels(const SaveKey& key);
  // Null (logged) when the weapon or building has no save key.
  static const SaveKey* KeyOf(const Weapons::Weapon& weapon);
  static const SaveKey* KeyOf(const Buildings::Base::Building& building);
  static int ClampedCurrentLevel(size_t count);
};

}  // namespace Scripts::Progression
