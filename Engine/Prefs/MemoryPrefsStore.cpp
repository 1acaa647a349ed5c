/*
 * Keeps values in a hash map of variants, so the type last written travels with the value. The
 * typed getters look a key up through Find and accept only the matching alternative, while the
 * setters go through Put, which replaces value and type together. SqlitePrefsStore loads its rows
 * straight through Put, so the NaN check in SetFloat does not cover them.
 */
#include "Engine/Prefs/MemoryPrefsStore.h"

#include <cmath>

#include "Engine/Core/Debug.h"

namespace engine {

// The pointer leads into the map and holds only until that key is erased or the map cleared.
const PrefsValue* MemoryPrefsStore::Find(std::string_view key) const {
  const auto it = _values.find(key);
  return it == _values.end() ? nullptr : &it->second;
}

int32_t MemoryPrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
  const PrefsValue* value = Find(key);
  // get_if gives null for another alternative: a key holding 2.0f, read here with default 7,
  // returns 7.
  const int32_t* i = value ? std::get_if<int32_t>(value) : nullptr;
  return i ? *i : defaultValue;
}

float MemoryPrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const PrefsValue* value = Find(key);
  const float* f = value ? std::get_if<float>(value) : nullptr;
  return f ? *f : defaultValue;
}

std::string MemoryPrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const PrefsValue* value = Find(key);
  const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
  return s ? *s : std::string(defaultValue);
}

void MemoryPrefsStore::Put(std::string_view key, PrefsValue value) {
  // Searched by view first, so a std::string key is built only for a new key.
  const auto it = _values.find(key);
  if (it != _values.end()) it->second = std::move(value);
  else _values.emplace(std::string(key), std::move(value));
}

void MemoryPrefsStore::SetInt(std::string_view key, int32_t value) {
  Put(key, value);
}

void MemoryPrefsStore::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Debug::LogError("PlayerPrefs: refused to store NaN under '" + std::string(key) + "'; the key is unchanged");
    return;
  }
  Put(key, value);
}

void MemoryPrefsStore::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

bool MemoryPrefsStore::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

void MemoryPrefsStore::DeleteKey(std::string_view key) {
  const auto it = _values.find(key);
  if (it != _values.end()) _values.erase(it);
}

void MemoryPrefsStore::DeleteAll() {
  _values.clear();
}

}  // namespace engine
