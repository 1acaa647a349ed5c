#pragma once
// PlayerPrefs: the static face of the preference store that game code calls. It forwards to the
// installed store; until one is installed that is a fresh in-memory store, so nothing persists.
// The runner installs the file store at start and calls Save on quit.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Prefs/PrefsStore.h"

namespace engine {

class PlayerPrefs {
 public:
  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) { return Store().GetInt(key, defaultValue); }
  static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
  static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
    return Store().GetString(key, defaultValue);
  }
  static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
  static void DeleteAll() { Store().DeleteAll(); }
  static void Save() { Store().Save(); }
  static std::optional<PrefsValue> Get(std::string_view key) { return Store().Get(key); }
  static std::string KeepBackup(std::string_view key) { return Store().KeepBackup(key); }
  // For a stored value that does not read as what the caller expects (a record of type typeName):
  // keeps it with KeepBackup before the caller's default replaces it, and logs a warning naming the
  // key, the reason and the backup.
  static void KeepUnreadable(std::string_view key, std::string_view typeName, std::string_view reason);

  // Null installs a fresh in-memory store.
  static void Install(std::shared_ptr<PrefsStore> store);
  static PrefsStore& Store();
  static std::shared_ptr<PrefsStore> Installed();
};

// The writes made while it lives land in the installed store as one transaction.
class PrefsTransaction {
 public:
  PrefsTransaction() : _store(PlayerPrefs::Installed()) { _store->BeginTransaction(); }
  ~PrefsTransaction() { _store->EndTransaction(); }
  PrefsTransaction(const PrefsTransaction&) = delete;
  PrefsTransaction& operator=(const PrefsTransaction&) = delete;

 private:
  std::shared_ptr<PrefsStore> _store;
};

// Installs a store for its lifetime and puts the previous one back (tests).
class PrefsScope {
 public:
  PrefsScope();  // a fresh in-memory store
  explicit PrefsScope(std::shared_ptr<PrefsStore> store);
  ~PrefsScope();
  PrefsScope(const PrefsScope&) = delete;
  PrefsScope& operator=(const PrefsScope&) = delete;

  PrefsStore& Store() const { return *_store; }

 private:
  std::shared_ptr<PrefsStore> _store;
  std::shared_ptr<PrefsStore> _previous;
};

// $XDG_DATA_HOME/zorrel-game/prefs.db, or ~/.local/share/zorrel-game/prefs.db when that is unset
// (or not absolute, as the XDG rules say).
std::filesystem::path DefaultPrefsPath();

}  // namespace engine
