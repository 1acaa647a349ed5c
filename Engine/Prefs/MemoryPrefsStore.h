#pragma once
// A preference store held in memory only: the default before a file store is installed, and the
// store of most tests. The file store keeps one as its read cache.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Prefs/PrefsStore.h"

namespace engine {

class MemoryPrefsStore final : public PrefsStore {
 public:
  int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

  void SetInt(std::string_view key, int32_t value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;

  bool HasKey(std::string_view key) const override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Save() override {}

 private:
  friend class SqlitePrefsStore;  // loads its rows through Put
  void Put(std::string_view key, PrefsValue value);

  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  const PrefsValue* Find(std::string_view key) const;
  std::unordered_map<std::string, PrefsValue, Hash, std::equal_to<>> _values;
};

}  // namespace engine
