/*
 * Holds the one store that the static calls forward to, shared by the whole process. Slot owns the
 * pointer, and Installed fills it with an in-memory store when it is empty, so Store can always
 * dereference the result. PrefsScope swaps in its own store and hands the earlier one back at its
 * end, so nested scopes must end in reverse order of creation.
 */
#include "Engine/Prefs/PlayerPrefs.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Prefs/MemoryPrefsStore.h"

namespace engine {

namespace {
// Quitting saves whatever store is in use; until one is, there is nothing to save.
std::shared_ptr<PrefsStore>& Slot() {
  static std::shared_ptr<PrefsStore> store;
  // The comma expression registers the quit flush during the first call of Slot; being static, it
  // does not run again.
  static const bool flushOnQuit = (Application::SetQuitFlush(&PlayerPrefs::Save), true);
  (void)flushOnQuit;
  return store;
}
}  // namespace

void PlayerPrefs::Install(std::shared_ptr<PrefsStore> store) {
  Slot() = store ? std::move(store) : std::make_shared<MemoryPrefsStore>();
}

PrefsStore& PlayerPrefs::Store() {
  return *Installed();
}

std::shared_ptr<PrefsStore> PlayerPrefs::Installed() {
  std::shared_ptr<PrefsStore>& store = Slot();
  if (!store) store = std::make_shared<MemoryPrefsStore>();
  return store;
}

void PlayerPrefs::KeepUnreadable(std::string_view key, std::string_view typeName, std::string_view reason) {
  const std::string backup = KeepBackup(key);
  std::string message = "Stored value of '";
  message += key;
  message += "' is not a ";
  message += typeName;
  message += " (";
  message += reason;
  message += "); kept it as '" + backup + "' and using the default";
  Debug::LogWarning(message);
}

PrefsScope::PrefsScope() : PrefsScope(std::make_shared<MemoryPrefsStore>()) {}

// Installed creates a store if there was none, so _previous is not null and the destructor
// restores that same object.
PrefsScope::PrefsScope(std::shared_ptr<PrefsStore> store)
    : _store(store ? std::move(store) : std::make_shared<MemoryPrefsStore>()), _previous(PlayerPrefs::Installed()) {
  PlayerPrefs::Install(_store);
}

PrefsScope::~PrefsScope() {
  PlayerPrefs::Install(std::move(_previous));
}

std::filesystem::path DefaultPrefsPath() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the user's password entry; without one the path starts
    // at the working folder, as ./.local/share.
    if (!home || !*home) {
      const passwd* user = getpwuid(getuid());
      home = user ? user->pw_dir : nullptr;
    }
    base = std::filesystem::path(home ? home : ".") / ".local" / "share";
  }
  return base / "zorrel-game" / "prefs.db";
}

}  // namespace engine
