#pragma once
// Forward declarations of the preference store types.
namespace engine {
class PrefsStore;
class MemoryPrefsStore;
class SqlitePrefsStore;
class PlayerPrefs;
class PrefsScope;
class JsonUtility;
}  // namespace engine
