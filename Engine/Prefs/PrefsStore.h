#pragma once
// The key-value preference store the game keeps its progress in: 32-bit integers, floats and
// strings under string keys.
//
// A key holds one value of one type, the type it was last written with. Reading it as another type
// returns the caller's default (an int key read with GetFloat gives the default, not a conversion),
// as does reading a missing key. Floats come back bit for bit, infinities included; NaN is refused
// with a logged error and the key left as it was (the database has no NaN).
//
// Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefsValue = std::variant<int32_t, float, std::string>;

// "an integer", "a float", "text": for messages.
const char* PrefsTypeName(const PrefsValue& value);

class PrefsStore {
 public:
  virtual ~PrefsStore() = default;

  virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
  virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;

  virtual void SetInt(std::string_view key, int32_t value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // Makes every write so far durable. Writes are already safe against a crash or kill of the
  // process when Set returns; Save also covers a power loss.
  virtual void Save() = 0;

  // The value under key with its type; nullopt when absent. Built on the typed getters, so every
  // store has it: a key holds a T exactly when two reads with different defaults agree.
  std::optional<PrefsValue> Get(std::string_view key) const;
  void Set(std::string_view key, const PrefsValue& value);

  // Copies the value under key, whatever its type, to "<key>.backup-<N>" before the caller replaces
  // a value it cannot read: N is the first number free, unless a backup already holds that very
  // value (reading the same bad value again makes no second copy). Returns the backup's key; empty
  // when key is absent.
  std::string KeepBackup(std::string_view key);

  // Writes between Begin and End land together or not at all (a kill in between loses them all).
  // Pairs nest; only the outermost End commits. Stores without a journal ignore them.
  virtual void BeginTransaction() {}
  virtual void EndTransaction() {}
};

}  // namespace engine
