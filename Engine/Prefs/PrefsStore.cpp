/*
 * Turns the virtual typed calls into operations on whole PrefsValues. Get probes one type after
 * another, Set picks the setter from the variant, and KeepBackup uses both to copy a value of any
 * type. The probing relies on getters returning the caller's default for a key of another type.
 */
#include "Engine/Prefs/PrefsStore.h"

#include <bit>

namespace engine {

const char* PrefsTypeName(const PrefsValue& value) {
  switch (value.index()) {
    case 0: return "an integer";
    case 1: return "a float";
    default: return "text";
  }
}

std::optional<PrefsValue> PrefsStore::Get(std::string_view key) const {
  if (!HasKey(key)) return std::nullopt;
  // A text key gives 0 and then 1, so the probe moves on; a stored 1 gives 1 twice.
  if (const int32_t i = GetInt(key, 0); i == GetInt(key, 1)) return i;
  // Compared as bits: a stored -0 must not read as the default 0.
  if (const float f = GetFloat(key, 0.0f); std::bit_cast<uint32_t>(f) == std::bit_cast<uint32_t>(GetFloat(key, 1.0f)))
    return f;
  if (std::string s = GetString(key, ""); s == GetString(key, "-")) return s;
  return std::nullopt;
}

void PrefsStore::Set(std::string_view key, const PrefsValue& value) {
  if (const auto* i = std::get_if<int32_t>(&value)) SetInt(key, *i);
  else if (const auto* f = std::get_if<float>(&value)) SetFloat(key, *f);
  else SetString(key, std::get<std::string>(value));
}

std::string PrefsStore::KeepBackup(std::string_view key) {
  const std::optional<PrefsValue> value = Get(key);
  if (!value) return {};
  for (int n = 1;; ++n) {
    std::string backup(key);
    backup += ".backup-" + std::to_string(n);
    const std::optional<PrefsValue> existing = Get(backup);
    // If backup-1 holds 5 and the value is 7, n goes on to 2.
    if (existing && *existing != *value) continue;
    if (!existing) Set(backup, *value);
    return backup;
  }
}

}  // namespace engine
