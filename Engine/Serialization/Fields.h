#pragma once
// Declared fields. A component, settings asset or saved record lists its editor-set fields once:
//
//   template <class V> void Fields(V& v) { Base::Fields(v); v("_moveSpeed", _moveSpeed); }
//
// (base classes first, names as the content files spell them). A visitor is any callable
// `v(const char* name, F& field)`; field names must be string literals or otherwise outlive the walk.
// Fields is non-const so that one declaration serves reading and writing; writers call it through a
// const_cast and never modify.
//
// Each field kind has a FieldCodec<F> with
//   static void Write(JsonWriter&, const F&);
//   static bool Read(const JsonValue&, F&, ReadContext&);   // false after ctx.Fail(...)
// This header has codecs for bool, every integer type, float, double, std::string, enums (as their
// numeric value), std::vector, std::array, std::optional (null when empty) and nested records (types
// with Fields); MathCodecs.h (included at the end) has the vector, quaternion and colour types. Other
// modules add kinds by specialising FieldCodec in their own headers, e.g.
//   template <class T> struct FieldCodec<AssetRef<T>> { ... };
// and reach their own state through a ReadContext / WriteContext subclass they downcast to.
//
// Reading rules: a missing key keeps the value already in the field (the constructor default for a
// fresh object); a key of the wrong kind or a value that does not fit the type fails with the path of
// the field ("field '_levels[2]._cost': expected number, got string"); keys that name no field are
// ignored unless the context collects them. An integer field also takes an integral float (3.0); a
// std::array needs exactly its length; a vector is replaced as a whole, a nested record field by field.
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/TypeName.h"
#include "Engine/Serialization/Json.h"
#include "Engine/Serialization/Result.h"

namespace engine {

namespace detail {
struct AnyFieldVisitor {
  template <class F>
  void operator()(const char*, F&) {}
};
}  // namespace detail

template <class T>
concept HasFields = std::is_class_v<T> && requires(T& t, detail::AnyFieldVisitor& v) { t.Fields(v); };

template <HasFields T, class V>
void VisitFields(T& object, V& visitor) {
  object.Fields(visitor);
}

// Where a read went wrong: path is like "_levels[2]._cost" (empty for the value read itself).
struct FieldError {
  std::string path;
  std::string message;
  // "field '<path>': <message>", or just the message when the path is empty.
  std::string ToString() const;
};

// State threaded through one read: the path being read, the first error, the unknown keys if asked.
class ReadContext {
 public:
  virtual ~ReadContext();

  // Records message at the current path; returns false so codecs can `return ctx.Fail(...)`.
  bool Fail(std::string message);
  // "expected <what>, got <kind of value>"
  bool FailExpected(std::string_view what, const JsonValue& got);
  bool Failed() const { return _failed; }
  const FieldError& Error() const { return _error; }

  // When on, record readers list the keys that name no declared field, as full paths.
  void SetCollectUnknownKeys(bool collect) { _collectUnknown = collect; }
  bool CollectsUnknownKeys() const { return _collectUnknown; }
  void AddUnknownKey(std::string_view key);
  const std::vector<std::string>& UnknownKeys() const { return _unknownKeys; }

  void PushField(const char* name) { _path.push_back({name, 0}); }
  void PushIndex(size_t index) { _path.push_back({nullptr, index}); }
  void Pop() { _path.pop_back(); }
  std::string Path() const;

 private:
  struct Segment {
    const char* name;  // null for an array index
    size_t index;
  };
  std::vector<Segment> _path;
  FieldError _error;
  bool _failed = false;
  bool _collectUnknown = false;
  std::vector<std::string> _unknownKeys;
};

// No primary definition: a field of a kind without a codec fails to compile at its declaration's use.
template <class T, class Enable = void>
struct FieldCodec;

template <class T>
concept Serializable = requires(JsonWriter& w, const T& in, T& out, const JsonValue& j, ReadContext& ctx) {
  FieldCodec<T>::Write(w, in);
  { FieldCodec<T>::Read(j, out, ctx) } -> std::same_as<bool>;
};

namespace detail {
bool ReadSigned(const JsonValue& json, int64_t min, int64_t max, int64_t& out, ReadContext& ctx);
bool ReadUnsigned(const JsonValue& json, uint64_t max, uint64_t& out, ReadContext& ctx);
bool ReadNumber(const JsonValue& json, double& out, ReadContext& ctx);
bool ExpectArray(const JsonValue& json, ReadContext& ctx);
bool ExpectArrayOf(const JsonValue& json, size_t length, ReadContext& ctx);
bool ExpectObject(const JsonValue& json, ReadContext& ctx);

template <class I>
bool ReadInteger(const JsonValue& json, I& out, ReadContext& ctx) {
  if constexpr (std::is_signed_v<I>) {
    int64_t value = 0;
    if (!ReadSigned(json, std::numeric_limits<I>::min(), std::numeric_limits<I>::max(), value, ctx)) return false;
    out = static_cast<I>(value);
  } else {
    uint64_t value = 0;
    if (!ReadUnsigned(json, std::numeric_limits<I>::max(), value, ctx)) return false;
    out = static_cast<I>(value);
  }
  return true;
}

template <class I>
void WriteInteger(JsonWriter& w, I value) {
  if constexpr (std::is_signed_v<I>) w.Int(static_cast<int64_t>(value));
  else w.UInt(static_cast<uint64_t>(value));
}

// Reads element i of an array into out, with "[i]" on the path.
template <class F>
bool ReadElement(const JsonValue& array, size_t index, F& out, ReadContext& ctx) {
  ctx.PushIndex(index);
  const bool ok = FieldCodec<F>::Read(array.At(index), out, ctx);
  ctx.Pop();
  return ok;
}
}  // namespace detail

// ---- scalars ----

template <>
struct FieldCodec<bool> {
  static void Write(JsonWriter& w, bool value) { w.Bool(value); }
  static bool Read(const JsonValue& json, bool& out, ReadContext& ctx);
};

template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct FieldCodec<T> {
  static void Write(JsonWriter& w, T value) { detail::WriteInteger(w, value); }
  static bool Read(const JsonValue& json, T& out, ReadContext& ctx) { return detail::ReadInteger(json, out, ctx); }
};

template <class T>
  requires std::is_enum_v<T>
struct FieldCodec<T> {
  using Underlying = std::underlying_type_t<T>;
  static void Write(JsonWriter& w, T value) { detail::WriteInteger(w, static_cast<Underlying>(value)); }
  static bool Read(const JsonValue& json, T& out, ReadContext& ctx) {
    Underlying value{};
    if (!detail::ReadInteger(json, value, ctx)) return false;
    out = static_cast<T>(value);
    return true;
  }
};

template <>
struct FieldCodec<float> {
  static void Write(JsonWriter& w, float value) { w.Float(value); }
  static bool Read(const JsonValue& json, float& out, ReadContext& ctx);
};

template <>
struct FieldCodec<double> {
  static void Write(JsonWriter& w, double value) { w.Double(value); }
  static bool Read(const JsonValue& json, double& out, ReadContext& ctx) { return detail::ReadNumber(json, out, ctx); }
};

template <>
struct FieldCodec<std::string> {
  static void Write(JsonWriter& w, const std::string& value) { w.String(value); }
  static bool Read(const JsonValue& json, std::string& out, ReadContext& ctx);
};

// ---- containers ----

template <class T, class A>
struct FieldCodec<std::vector<T, A>> {
  static void Write(JsonWriter& w, const std::vector<T, A>& items) {
    w.BeginArray();
    for (const T& item : items) FieldCodec<T>::Write(w, item);
    w.EndArray();
  }
  static bool Read(const JsonValue& json, std::vector<T, A>& out, ReadContext& ctx) {
    if (!detail::ExpectArray(json, ctx)) return false;
    std::vector<T, A> items;
    items.reserve(json.Size());
    for (size_t i = 0; i < json.Size(); ++i) {
      T item{};
      if (!detail::ReadElement(json, i, item, ctx)) return false;
      items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
  }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
  static void Write(JsonWriter& w, const std::array<T, N>& items) {
    w.BeginArray();
    for (const T& item : items) FieldCodec<T>::Write(w, item);
    w.EndArray();
  }
  static bool Read(const JsonValue& json, std::array<T, N>& out, ReadContext& ctx) {
    if (!detail::ExpectArrayOf(json, N, ctx)) return false;
    for (size_t i = 0; i < N; ++i) {
      if (!detail::ReadElement(json, i, out[i], ctx)) return false;
    }
    return true;
  }
};

template <class T>
struct FieldCodec<std::optional<T>> {
  static void Write(JsonWriter& w, const std::optional<T>& value) {
    if (value) FieldCodec<T>::Write(w, *value);
    else w.Null();
  }
  static bool Read(const JsonValue& json, std::optional<T>& out, ReadContext& ctx) {
    if (json.IsNull()) {
      out.reset();
      return true;
    }
    T value = out ? *out : T{};
    if (!FieldCodec<T>::Read(json, value, ctx)) return false;
    out = std::move(value);
    return true;
  }
};

// ---- records ----

namespace detail {
struct FieldWriter {
  JsonWriter& w;
  template <class F>
  void operator()(const char* name, F& field) {
    static_assert(Serializable<F>, "this field's type has no FieldCodec");
    w.Key(name);
    FieldCodec<F>::Write(w, field);
  }
};

struct FieldReader {
  const JsonValue& object;
  ReadContext& ctx;
  bool ok = true;
  template <class F>
  void operator()(const char* name, F& field) {
    static_assert(Serializable<F>, "this field's type has no FieldCodec");
    if (!ok) return;
    const std::optional<JsonValue> member = object.Find(name);
    if (!member) return;
    ctx.PushField(name);
    ok = FieldCodec<F>::Read(*member, field, ctx);
    ctx.Pop();
  }
};

struct FieldNames {
  std::vector<std::string_view> names;
  template <class F>
  void operator()(const char* name, F&) {
    names.emplace_back(name);
  }
};

void ReportUnknownKeys(const JsonValue& object, const std::vector<std::string_view>& declared, ReadContext& ctx);
}  // namespace detail

// Writes the record as a JSON object, keys in declaration order.
template <HasFields T>
void WriteFields(JsonWriter& w, const T& record) {
  detail::FieldWriter writer{w};
  w.BeginObject();
  VisitFields(const_cast<T&>(record), writer);
  w.EndObject();
}

// Reads the members of a JSON object into the record's fields (rules at the top of this header).
// Stops at the first error; fields read before it keep their new values.
template <HasFields T>
bool ReadFields(const JsonValue& json, T& record, ReadContext& ctx) {
  if (!detail::ExpectObject(json, ctx)) return false;
  detail::FieldReader reader{json, ctx};
  VisitFields(record, reader);
  if (reader.ok && ctx.CollectsUnknownKeys()) {
    detail::FieldNames names;
    VisitFields(record, names);
    detail::ReportUnknownKeys(json, names.names, ctx);
  }
  return reader.ok;
}

template <HasFields T>
struct FieldCodec<T> {
  static void Write(JsonWriter& w, const T& record) { WriteFields(w, record); }
  static bool Read(const JsonValue& json, T& record, ReadContext& ctx) { return ReadFields(json, record, ctx); }
};

// ---- set by name ----

namespace detail {
struct FieldSetter {
  std::string_view name;
  std::string_view text;
  const JsonValue* json;  // given: read from it; null: parse text
  bool found = false;
  std::string error{};

  template <class F>
  void operator()(const char* fieldName, F& field) {
    if (found || name != fieldName) return;
    found = true;
    if constexpr (std::is_same_v<F, std::string>) {
      if (!json) {
        field = std::string(text);
        return;
      }
    }
    ReadContext ctx;
    ctx.PushField(fieldName);
    if (json) {
      if (!FieldCodec<F>::Read(*json, field, ctx)) error = ctx.Error().ToString();
      return;
    }
    Result<JsonDocument> parsed = JsonDocument::Parse(text);
    if (!parsed) {
      error = "field '" + std::string(name) + "': value is not JSON: " + parsed.Error();
      return;
    }
    if (!FieldCodec<F>::Read(parsed.Value().Root(), field, ctx)) error = ctx.Error().ToString();
  }
};

template <class T>
Result<void> Finish(const FieldSetter& setter) {
  if (!setter.found) return Failure{"no field '" + std::string(setter.name) + "' in " + TypeName<T>()};
  if (!setter.error.empty()) return Failure{setter.error};
  return {};
}
}  // namespace detail

// Sets one declared field by name for tests and tools: SetField(config, "_moveSpeed", "3.5").
// A std::string field takes text as it is; any other field reads text as JSON ("[1,2]",
// "{\"_cost\":3}", "true"), with the reading rules above. Fails when no field has that name.
template <HasFields T>
Result<void> SetField(T& object, std::string_view name, std::string_view text) {
  detail::FieldSetter setter{name, text, nullptr};
  VisitFields(object, setter);
  return detail::Finish<T>(setter);
}

template <HasFields T>
Result<void> SetField(T& object, std::string_view name, const JsonValue& value) {
  detail::FieldSetter setter{name, {}, &value};
  VisitFields(object, setter);
  return detail::Finish<T>(setter);
}

}  // namespace engine

#include "Engine/Serialization/MathCodecs.h"  // IWYU pragma: export
