/*
 * Wraps nlohmann's ordered_json behind a small read and write interface. JsonDocument::Parse
 * screens the text for depth and NUL bytes, turns library exceptions into a Failure, and owns the
 * resulting tree; JsonValue is a pointer to one node of it, so values and the string views they
 * return are usable only while the document's tree lives. The typed reads return an empty optional
 * on a mismatch instead of throwing. JsonWriter builds no tree: it appends compact text directly
 * and works out commas from the last character written.
 */
#include "Engine/Serialization/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// Counts bracket depth outside strings; the library's parser is iterative, but walks over the tree
// (ours and the content loader's) recurse.
bool DepthWithin(std::string_view text, int maxDepth) {
  // With maxDepth 2, "[[1]]" passes and "[[[" fails at its third bracket. Unbalanced brackets are
  // not judged here; the parser rejects them.
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // Skipping the escaped character keeps \" from ending the string, which would make later
      // brackets in it count.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

template <class F>
void AppendShortest(std::string& out, F value) {
  // JSON has no spelling for NaN or infinity.
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char buffer[64];
  // Gives the shortest digits that read back to the same F, whatever the locale. Keeping float as
  // its own instantiation matters: 0.1f is written as 0.1, where widening it to double first would
  // give 0.10000000149011612.
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  const std::string_view text(buffer, static_cast<size_t>(end - buffer));
  out += text;
  // Keep the number a float when read back by tools that tell the two apart.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

template <class I>
void AppendInteger(std::string& out, I value) {
  // The longest 64-bit values, -9223372036854775808 and 18446744073709551615, take 20 characters,
  // so the conversion can't run out of room.
  char buffer[24];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, static_cast<size_t>(end - buffer));
}

// True when the text can stand between quotes unchanged, which lets AppendQuoted avoid building a
// library value for ordinary names and strings.
bool PlainAscii(std::string_view text) {
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x80 || c == '"' || c == '\\') return false;
  }
  return true;
}

void AppendQuoted(std::string& out, std::string_view value) {
  if (PlainAscii(value)) {
    out += '"';
    out += value;
    out += '"';
    return;
  }
  out += Json(std::string(value)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

const char* JsonKindName(JsonKind kind) {
  switch (kind) {
    case JsonKind::Null: return "null";
    case JsonKind::Boolean: return "boolean";
    case JsonKind::Number: return "number";
    case JsonKind::String: return "string";
    case JsonKind::Array: return "array";
    case JsonKind::Object: return "object";
  }
  return "unknown";
}

// ---- JsonValue ----

JsonKind JsonValue::Kind() const {
  switch (_node->type()) {
    case Json::value_t::boolean: return JsonKind::Boolean;
    // The library stores numbers in three ways; callers see one kind and pick a representation
    // through AsInt64, AsUInt64 or AsDouble.
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return JsonKind::Number;
    case Json::value_t::string: return JsonKind::String;
    case Json::value_t::array: return JsonKind::Array;
    case Json::value_t::object: return JsonKind::Object;
    default: return JsonKind::Null;
  }
}

std::optional<bool> JsonValue::AsBool() const {
  if (!_node->is_boolean()) return std::nullopt;
  return _node->get<bool>();
}

std::optional<double> JsonValue::AsDouble() const {
  if (!_node->is_number()) return std::nullopt;
  return _node->get<double>();
}

std::optional<int64_t> JsonValue::AsInt64() const {
  switch (_node->type()) {
    case Json::value_t::number_integer: return _node->get<int64_t>();
    // The parser stores non-negative integers as unsigned, so a plain 5 arrives through this case
    // and only values above INT64_MAX are refused.
    case Json::value_t::number_unsigned: {
      const auto u = _node->get<uint64_t>();
      if (u > static_cast<uint64_t>(INT64_MAX)) return std::nullopt;
      return static_cast<int64_t>(u);
    }
    case Json::value_t::number_float: {
      const double d = _node->get<double>();
      if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
      // The lower bound is inclusive because -2^63 is exactly an int64_t. The upper is exclusive
      // because 2^63 is one too many, and INT64_MAX itself has no exact double. Casting outside
      // these bounds would be undefined.
      if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return std::nullopt;
      return static_cast<int64_t>(d);
    }
    default: return std::nullopt;
  }
}

std::optional<uint64_t> JsonValue::AsUInt64() const {
  switch (_node->type()) {
    case Json::value_t::number_unsigned: return _node->get<uint64_t>();
    // From parsed text this case means a minus sign, but values set as signed integers in the tree
    // would land here too.
    case Json::value_t::number_integer: {
      const auto i = _node->get<int64_t>();
      if (i < 0) return std::nullopt;
      return static_cast<uint64_t>(i);
    }
    case Json::value_t::number_float: {
      const double d = _node->get<double>();
      if (!std::isfinite(d) || std::trunc(d) != d) return std::nullopt;
      // As in AsInt64, the upper bound 2^64 is itself out of range. An integer literal that large
      // is parsed as a float, so it's refused here. -0.0 passes, as it isn't less than zero, and
      // gives 0.
      if (d < 0.0 || d >= 18446744073709551616.0) return std::nullopt;
      return static_cast<uint64_t>(d);
    }
    default: return std::nullopt;
  }
}

std::optional<std::string_view> JsonValue::AsString() const {
  if (!_node->is_string()) return std::nullopt;
  // Binds to the node's own string by reference; a copy would leave the returned view dangling.
  return std::string_view(_node->get_ref<const std::string&>());
}

std::string JsonValue::NumberText() const {
  std::string out;
  switch (_node->type()) {
    case Json::value_t::number_integer: AppendInteger(out, _node->get<int64_t>()); break;
    case Json::value_t::number_unsigned: AppendInteger(out, _node->get<uint64_t>()); break;
    case Json::value_t::number_float: {
      const double d = _node->get<double>();
      char buffer[64];
      // Unlike AppendShortest, this adds no ".0", so 3.0 shows as "3" in messages. A node that
      // isn't a number yields an empty string.
      const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, d);
      out.assign(buffer, static_cast<size_t>(end - buffer));
      break;
    }
    default: break;
  }
  return out;
}

size_t JsonValue::Size() const {
  // The library counts a scalar as one element; reporting 0 keeps loops over Size() from touching
  // it.
  return _node->is_array() || _node->is_object() ? _node->size() : 0;
}

JsonValue JsonValue::At(size_t index) const {
  // The library doesn't check the index, so the caller must keep it below Size().
  return JsonValue(&(*_node)[index]);
}

std::string_view JsonValue::KeyAt(size_t index) const {
  const auto& members = _node->get_ref<const Json::object_t&>();
  // ordered_json keeps an object's members in a vector in insertion order, so stepping by index is
  // constant time. The index must be below Size(), and the node must be an object or get_ref
  // throws.
  return (members.begin() + static_cast<std::ptrdiff_t>(index))->first;
}

JsonValue JsonValue::ValueAt(size_t index) const {
  const auto& members = _node->get_ref<const Json::object_t&>();
  return JsonValue(&(members.begin() + static_cast<std::ptrdiff_t>(index))->second);
}

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  if (!_node->is_object()) return std::nullopt;
  // A linear scan over the members, so looking up every field of a record costs fields times keys.
  for (const auto& [name, value] : _node->get_ref<const Json::object_t&>()) {
    if (name == key) return JsonValue(&value);
  }
  return std::nullopt;
}

// ---- JsonDocument ----

JsonDocument::JsonDocument() : _root(std::make_unique<Json>()) {}
// Moving hands over the heap-held root without relocating it, so a JsonValue taken earlier stays
// usable while the new owner lives.
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

Result<JsonDocument> JsonDocument::Parse(std::string_view text) {
  // This runs before parsing, so text that is too deep never becomes a tree that recursive walks
  // could overflow the stack on.
  if (!DepthWithin(text, kMaxDepth)) {
    return Failure{"nested deeper than " + std::to_string(kMaxDepth) + " levels"};
  }
  // The library takes a NUL byte for the end of the input and would ignore whatever follows it; JSON
  // text never holds one (not even inside a string).
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    const std::string_view before = text.substr(0, nul);
    const size_t lineStart = before.rfind('\n');
    const size_t line = static_cast<size_t>(std::count(before.begin(), before.end(), '\n')) + 1;
    const size_t column = nul - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return Failure{"parse error at line " + std::to_string(line) + ", column " + std::to_string(column) +
                   ": a NUL byte, which JSON text never holds"};
  }
  JsonDocument document;
  try {
    *document._root = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    // Drop the library's "[json.exception.parse_error.101] " tag.
    std::string_view message = e.what();
    if (const size_t tag = message.find("] "); message.starts_with("[json.exception") && tag != message.npos) {
      message.remove_prefix(tag + 2);
    }
    // The text must be copied before the handler ends, because the view points into the exception.
    return Failure{std::string(message)};
  }
  return document;
}

JsonValue JsonDocument::Root() const {
  return JsonValue(_root.get());
}

// ---- JsonWriter ----

void JsonWriter::Separate() {
  // A comma is needed unless the output is empty or has just opened a container or written a key.
  // The last character is enough to tell, as no whitespace is written and a string ends in its
  // quote, so a bracket inside one is never last. Writing 1 then 2 in an array gives "[1", then
  // "[1,2".
  if (!_text.empty()) {
    const char last = _text.back();
    if (last != '[' && last != '{' && last != ':') _text += ',';
  }
}

void JsonWriter::BeginObject() {
  Separate();
  _text += '{';
}

void JsonWriter::EndObject() {
  // Closing needs no Separate: commas are written before an item, never after, so none is left
  // trailing.
  _text += '}';
}

void JsonWriter::Key(std::string_view name) {
  // The colon added below tells the next Separate to leave out the comma, so the value must follow
  // directly.
  Separate();
  AppendQuoted(_text, name);
  _text += ':';
}

void JsonWriter::BeginArray() {
  Separate();
  _text += '[';
}

void JsonWriter::EndArray() {
  _text += ']';
}

void JsonWriter::Null() {
  Separate();
  _text += "null";
}

void JsonWriter::Bool(bool value) {
  Separate();
  _text += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
  Separate();
  AppendInteger(_text, value);
}

void JsonWriter::UInt(uint64_t value) {
  Separate();
  AppendInteger(_text, value);
}

void JsonWriter::Float(float value) {
  Separate();
  AppendShortest(_text, value);
}

void JsonWriter::Double(double value) {
  Separate();
  AppendShortest(_text, value);
}

void JsonWriter::String(std::string_view value) {
  Separate();
  AppendQuoted(_text, value);
}

WriteContext::~WriteContext() = default;

}  // namespace engine
