#pragma once
// A small JSON layer over nlohmann::ordered_json that keeps the full library out of headers.
//
// JsonDocument owns a parsed tree; JsonValue is a cheap, non-owning view of one node in it (valid
// while the document lives). JsonWriter streams compact JSON text.
//
// Numbers: JSON does not tell integers from floats, so readers ask for the form they need
// (AsInt64 accepts 3 and 3.0, refuses 3.5). Texts nested deeper than JsonDocument::kMaxDepth are
// refused at parse time, so that no recursive walk over a hostile file can run out of stack.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Engine/Serialization/Result.h"

namespace engine {

enum class JsonKind { Null, Boolean, Number, String, Array, Object };

// "null", "boolean", "number", "string", "array", "object": the words error messages use.
const char* JsonKindName(JsonKind kind);

class JsonValue {
 public:
  JsonKind Kind() const;
  const char* KindName() const { return JsonKindName(Kind()); }
  bool IsNull() const { return Kind() == JsonKind::Null; }
  bool IsBool() const { return Kind() == JsonKind::Boolean; }
  bool IsNumber() const { return Kind() == JsonKind::Number; }
  bool IsString() const { return Kind() == JsonKind::String; }
  bool IsArray() const { return Kind() == JsonKind::Array; }
  bool IsObject() const { return Kind() == JsonKind::Object; }

  // Each returns nullopt when the node is not of that form.
  std::optional<bool> AsBool() const;
  std::optional<double> AsDouble() const;
  // Integral numbers only (3.0 counts); nullopt also when the value does not fit.
  std::optional<int64_t> AsInt64() const;
  std::optional<uint64_t> AsUInt64() const;
  std::optional<std::string_view> AsString() const;
  // The number as written for messages ("300", "2.5", "-1"); empty for other kinds.
  std::string NumberText() const;

  // Arrays and objects: element or member count; 0 for other kinds.
  size_t Size() const;
  // Arrays: the element at index (index < Size()).
  JsonValue At(size_t index) const;
  // Objects: members in document order (index < Size()).
  std::string_view KeyAt(size_t index) const;
  JsonValue ValueAt(size_t index) const;
  // Objects: the member named key, nullopt when absent or when this is not an object.
  std::optional<JsonValue> Find(std::string_view key) const;

 private:
  friend class JsonDocument;
  explicit JsonValue(const nlohmann::ordered_json* node) : _node(node) {}
  const nlohmann::ordered_json* _node;
};

class JsonDocument {
 public:
  static constexpr int kMaxDepth = 512;

  // The error reads like "parse error at line 1, column 7: syntax error while parsing value ...".
  static Result<JsonDocument> Parse(std::string_view text);

  JsonDocument(JsonDocument&&) noexcept;
  JsonDocument& operator=(JsonDocument&&) noexcept;
  ~JsonDocument();

  JsonValue Root() const;

 private:
  JsonDocument();
  std::unique_ptr<nlohmann::ordered_json> _root;
};

class WriteContext;

// Compact JSON text, written as it goes. The caller keeps the calls well nested (keys only inside
// objects, one value per key); commas are placed by the writer.
//
// Floats print as the shortest text that reads back as the same float ("0.1", "3.0"); a double the
// same at double precision. NaN and infinities have no JSON form and print as null. Strings that are
// not valid UTF-8 get U+FFFD for the bad bytes, so the output always parses.
class JsonWriter {
 public:
  // The context, when given, carries what codecs of other modules need while writing (an id table).
  explicit JsonWriter(WriteContext* context = nullptr) : _context(context) {}

  void BeginObject();
  void EndObject();
  void Key(std::string_view name);
  void BeginArray();
  void EndArray();

  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void UInt(uint64_t value);
  void Float(float value);
  void Double(double value);
  void String(std::string_view value);

  const std::string& Text() const { return _text; }
  std::string TakeText() { return std::move(_text); }
  WriteContext* Context() const { return _context; }

 private:
  void Separate();
  std::string _text;
  WriteContext* _context;
};

// Base of the state that other modules thread through a write; they derive and downcast.
class WriteContext {
 public:
  virtual ~WriteContext();
};

}  // namespace engine
