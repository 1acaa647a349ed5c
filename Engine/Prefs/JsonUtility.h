#pragma once
// Saved records as JSON text: an object whose keys are the record's declared field names in
// declaration order (integers and enums as numbers, arrays as arrays, nested records as objects).
// Run-time-only members are simply not declared and so neither written nor read.
//
// Reading never throws and never crashes on bad text: malformed JSON, a value that is not an object,
// a field of the wrong kind or out of range all come back as an error text such as
// "field '_costData[1]._amount': expected integer, got string". These functions do not log; the
// caller logs with what it knows (the store key, the object).
#include <string>
#include <string_view>
#include <type_traits>

#include "Engine/Serialization/Fields.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/Result.h"

namespace engine {

class JsonUtility {
 public:
  // Compact text, no spaces.
  template <HasFields T>
  static std::string ToJson(const T& record) {
    JsonWriter writer;
    WriteFields(writer, record);
    return writer.TakeText();
  }

  // A fresh T with the text's values over its constructor defaults.
  template <HasFields T>
  static Result<T> FromJson(std::string_view text) {
    T record{};
    if (std::string error; !Read(text, record, error)) return Failure{std::move(error)};
    return record;
  }

  // Reads the text's values into record. On failure a copyable record is left as it was; error, when
  // given, gets the reason.
  template <HasFields T>
  static bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr) {
    std::string reason;
    bool ok;
    if constexpr (std::is_copy_constructible_v<T> && std::is_move_assignable_v<T>) {
      T copy = record;
      ok = Read(text, copy, reason);
      if (ok) record = std::move(copy);
    } else {
      ok = Read(text, record, reason);
    }
    if (!ok && error) *error = std::move(reason);
    return ok;
  }

 private:
  template <HasFields T>
  static bool Read(std::string_view text, T& record, std::string& error) {
    Result<JsonDocument> document = JsonDocument::Parse(text);
    if (!document) {
      error = "invalid JSON: " + document.Error();
      return false;
    }
    ReadContext ctx;
    if (!ReadFields(document.Value().Root(), record, ctx)) {
      error = ctx.Error().ToString();
      return false;
    }
    return true;
  }
};

}  // namespace engine
