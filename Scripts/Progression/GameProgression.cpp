/*
 * Reads and writes game progress in the preference store through static methods. Calls that take a
 * weapon or building first resolve its save key with KeyOf, then go on to the overloads that join
 * the key with a suffix. Level selection passes the stored index through ClampedCurrentLevel
 * before indexing a list. The only state outside the store is the tutorial event, which belongs to
 * the current world.
 */
#include "Scripts/Progression/GameProgression.h"

#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Format.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Progression/PrefsExt.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Progression {

bool GameProgression::IsTutorialCompleted() {
  return PrefsExt::GetBool(TutorialCompletedKey, false);
}

void GameProgression::SetIsTutorialCompleted(bool value) {
  PrefsExt::SetBool(TutorialCompletedKey, value);
  if (!value) return;
  // The flag is already stored here, so with no world, or no state service in it, there is just
  // nobody to tell.
  engine::World* world = engine::World::CurrentOrNull();
  GameProgressionState* state = world ? world->FindService<GameProgressionState>() : nullptr;
  if (!state) return;
  state->TutorialCompleted.Invoke();
  // Cleared after the call, so storing true a second time does not reach the same listeners again.
  state->TutorialCompleted.Clear();
}

engine::Event<>& GameProgression::TutorialCompleted() {
  return engine::World::Current().Service<GameProgressionState>().TutorialCompleted;
}

void GameProgression::SelectWeapon(const Weapons::Weapon& weapon) {
  if (const SaveKey* key = KeyOf(weapon)) SetCurrentWeaponKey(key->Key());
}

engine::Ref<Weapons::Weapon> GameProgression::GetSelectedWeaponTemplate(
    const std::vector<engine::Ref<Weapons::Weapon>>& weapons) {
  const std::string selected = CurrentWeaponKey();
  for (const engine::Ref<Weapons::Weapon>& weapon : weapons) {
    // Empty entries and weapons without a key are skipped silently here, unlike in KeyOf, because
    // the search merely passes over them.
    const SaveKey* key = weapon ? weapon->SaveKey() : nullptr;
    if (key && key->Key() == selected) return weapon;
  }
  return nullptr;
}

int GameProgression::GetReceivedResourceValue(const Buildings::Base::ResourceContainer& container) {
  const SaveKey* key = KeyOf(container);
  // A missing key reads like a missing record, as 0; KeyOf has already logged it.
  return key ? GetReceivedResourceValue(*key) : 0;
}

void GameProgression::SaveReceivedResourceValue(const Buildings::Base::ResourceContainer& container) {
  const SaveKey* key = KeyOf(container);
  if (!key) return;
  const Abilities::Resource* stock = container.Resource();
  // Returning here leaves the previously stored amount as it was, instead of overwriting it with 0
  // before the stock exists.
  if (!stock) {
    engine::Debug::LogError("'" + container.name() + "' has no stock to save yet", &container);
    return;
  }
  SaveReceivedResourceValue(*key, stock->CurrentValue());
}

void GameProgression::SaveReceivedResourceValue(const SaveKey& key, float stock) {
  // The fraction is lost on saving: a stock of 12.9 is stored as 12.
  engine::PlayerPrefs::SetInt(Key(key, ReceivedSuffix), TruncateStock(stock));
}

int GameProgression::TruncateStock(float stock) {
  // A stock never holds NaN or more than an int; should one arrive, store something that reads back.
  if (std::isnan(stock)) return 0;
  const float whole = std::trunc(stock);
  // Converting a float outside the int range is undefined, so both ends are checked before the
  // cast. The largest int becomes 2147483648 as a float, one too many for an int, hence >= and not
  // >.
  if (whole >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

bool GameProgression::IsPurchased(const SaveKey& key) {
  return PrefsExt::GetBool(Key(key, PurchasedSuffix), false);
}

void GameProgression::SetPurchased(const SaveKey& key) {
  SetPurchased(key, true);
}

void GameProgression::SetPurchased(const SaveKey& key, bool value) {
  // False is written as a value too; the record is not removed.
  PrefsExt::SetBool(Key(key, PurchasedSuffix), value);
}

bool GameProgression::IsUnlocked(const SaveKey& key) {
  return PrefsExt::GetBool(Key(key, UnlockedSuffix), false);
}

void GameProgression::SetUnlocked(const SaveKey& key) {
  PrefsExt::SetBool(Key(key, UnlockedSuffix), true);
}

bool GameProgression::IsWeaponUnlocked(const Weapons::Weapon& weapon) {
  const SaveKey* key = KeyOf(weapon);
  // The null test comes first, so a weapon without a key is never dereferenced and reads as not
  // unlocked.
  return key && IsUnlocked(*key);
}

bool GameProgression::IsWeaponPurchased(const Weapons::Weapon& weapon) {
  const SaveKey* key = KeyOf(weapon);
  return key && IsPurchased(*key);
}

void GameProgression::SetWeaponUnlocked(const Weapons::Weapon& weapon) {
  if (const SaveKey* key = KeyOf(weapon)) SetUnlocked(*key);
}

void GameProgression::SetWeaponPurchased(const Weapons::Weapon& weapon) {
  if (const SaveKey* key = KeyOf(weapon)) SetPurchased(*key);
}

void GameProgression::SetBuildingPurchased(const Buildings::Base::Building& building, bool value) {
  if (const SaveKey* key = KeyOf(building)) SetPurchased(*key, value);
}

engine::Ref<Levels::LevelConfig> GameProgression::GetCurrentLevel(
    const std::vector<engine::Ref<Levels::LevelConfig>>& levels) {
  // Must come before ClampedCurrentLevel, which needs at least one level: a count of 0 would give
  // it a last index of -1, below its lower bound.
  if (levels.empty()) {
    engine::Debug::LogError("The level list is empty: there is no current level");
    return nullptr;
  }
  return levels[static_cast<size_t>(ClampedCurrentLevel(levels.size()))];
}

engine::Ref<Levels::LevelConfig> GameProgression::SetNextLevel(
    const std::vector<engine::Ref<Levels::LevelConfig>>& levels) {
  if (levels.empty()) {
    engine::Debug::LogError("The level list is empty: there is no next level");
    return nullptr;
  }
  const int current = ClampedCurrentLevel(levels.size());
  const size_t next = static_cast<size_t>(current) + 1;
  // At the end of the list the current entry is returned and nothing is stored. With 5 levels and
  // index 4, next is 5, so the result is levels[4].
  if (next >= levels.size()) return levels[static_cast<size_t>(current)];
  SetCurrentGameLevel(static_cast<int>(next));
  return levels[next];
}

int GameProgression::ClampedCurrentLevel(size_t count) {
  const int stored = CurrentGameLevel();
  // The count is limited to the int range before the cast, so a huge list cannot turn into a
  // negative index.
  const int last = static_cast<int>(std::min<size_t>(count, static_cast<size_t>(std::numeric_limits<int>::max()))) - 1;
  // With 3 levels, a stored 7 gives 2 and a stored -1 gives 0.
  const int index = std::clamp(stored, 0, last);
  // Only warns: the stored number stays as it is, so the warning returns on each read until a
  // valid index is stored.
  if (index != stored) {
    engine::Debug::LogWarning(engine::Format("Stored \"{0}\" {1} is outside the {2} levels; playing level index {3}",
                                             CurrentLevelKey, stored, count, index));
  }
  return index;
}

// Kept out of the header's level templates, which call it for an empty list before they return a
// default record.
void GameProgression::ReportNoLevels(const SaveKey& key) {
  engine::Debug::LogError("No level records for save key '" + key.Key() + "'", &key);
}

// Callers must test the result, as null is an expected outcome; the log names the weapon so the
// content can be found.
const SaveKey* GameProgression::KeyOf(const Weapons::Weapon& weapon) {
  const SaveKey* key = weapon.SaveKey();
  if (!key) engine::Debug::LogError("Weapon '" + weapon.name() + "' has no save key", &weapon);
  return key;
}

const SaveKey* GameProgression::KeyOf(const Buildings::Base::Building& building) {
  const SaveKey* key = building.SaveKey();
  if (!key) engine::Debug::LogError("Building '" + building.name() + "' has no save key", &building);
  return key;
}

}  // namespace Scripts::Progression
