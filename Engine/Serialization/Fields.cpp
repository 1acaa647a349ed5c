/*
 * Implements the non-template half of reading JSON into declared fields: the error and path
 * bookkeeping of ReadContext, the checked scalar reads the header's codec templates call, and the
 * bool, float and string codecs. The record and element readers push a path segment, call a codec
 * and pop again, so an error raised inside a codec is recorded with the place it happened. Each
 * read writes its output only once the value has passed its checks, and a failure travels back up
 * as false.
 */
#include "Engine/Serialization/Fields.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::string FieldError::ToString() const {
  if (path.empty()) return message;
  return "field '" + path + "': " + message;
}

ReadContext::~ReadContext() = default;

std::string ReadContext::Path() const {
  std::string path;
  for (const Segment& segment : _path) {
    if (segment.name) {
      // A dot goes only before a name that follows something, so a root array's element field
      // reads "[0]._cost" and a root field just "_cost".
      if (!path.empty()) path += '.';
      path += segment.name;
    } else {
      path += '[' + std::to_string(segment.index) + ']';
    }
  }
  return path;
}

bool ReadContext::Fail(std::string message) {
  // The first error is the one worth reporting; later ones are usually its consequences.
  if (!_failed) {
    _failed = true;
    // The path must be taken now: ReadElement and FieldReader pop their segments as the failure
    // returns through them.
    _error.path = Path();
    _error.message = std::move(message);
  }
  return false;
}

bool ReadContext::FailExpected(std::string_view what, const JsonValue& got) {
  std::string message = "expected ";
  message += what;
  message += ", got ";
  // A number is quoted by value because its kind would explain nothing: 3.5 in an int field gives
  // "expected integer, got 3.5", while a string gives "got string".
  message += got.IsNumber() ? got.NumberText() : std::string(got.KindName());
  return Fail(std::move(message));
}

void ReadContext::AddUnknownKey(std::string_view key) {
  // The path is that of the enclosing record, and the read doesn't fail: key "cost" under
  // "_levels[2]" is listed as "_levels[2].cost".
  std::string path = Path();
  if (!path.empty()) path += '.';
  path += key;
  _unknownKeys.push_back(std::move(path));
}

namespace detail {

namespace {
// A fraction is the wrong kind; a whole number the wrong size.
bool FailInteger(const JsonValue& json, int64_t min, uint64_t max, ReadContext& ctx) {
  const double value = json.AsDouble().value_or(0.0);
  if (std::trunc(value) != value) return ctx.FailExpected("integer", json);
  // For a uint8_t field, 300 gives "expected integer in [0, 255], got 300".
  return ctx.FailExpected("integer in [" + std::to_string(min) + ", " + std::to_string(max) + "]", json);
}
}  // namespace

bool ReadSigned(const JsonValue& json, int64_t min, int64_t max, int64_t& out, ReadContext& ctx) {
  if (!json.IsNumber()) return ctx.FailExpected("integer", json);
  const std::optional<int64_t> value = json.AsInt64();
  // The empty case is tested first, as it covers fractions and numbers beyond 64 bits. The cast
  // keeps max's value, since a signed type's maximum is never negative.
  if (!value || *value < min || *value > max) return FailInteger(json, min, static_cast<uint64_t>(max), ctx);
  out = *value;
  return true;
}

bool ReadUnsigned(const JsonValue& json, uint64_t max, uint64_t& out, ReadContext& ctx) {
  if (!json.IsNumber()) return ctx.FailExpected("integer", json);
  const std::optional<uint64_t> value = json.AsUInt64();
  if (!value || *value > max) return FailInteger(json, 0, max, ctx);
  out = *value;
  return true;
}

bool ReadNumber(const JsonValue& json, double& out, ReadContext& ctx) {
  // Integers are accepted too; those beyond 2^53 may be rounded to the nearest double.
  const std::optional<double> value = json.AsDouble();
  if (!value) return ctx.FailExpected("number", json);
  out = *value;
  return true;
}

bool ExpectArray(const JsonValue& json, ReadContext& ctx) {
  return json.IsArray() || ctx.FailExpected("array", json);
}

bool ExpectArrayOf(const JsonValue& json, size_t length, ReadContext& ctx) {
  if (!json.IsArray()) return ctx.FailExpected("array of " + std::to_string(length), json);
  // Checking the length before any element is read keeps the array codec's indexes within range
  // and leaves the target untouched on a mismatch.
  if (json.Size() != length) {
    return ctx.Fail("expected array of " + std::to_string(length) + ", got " + std::to_string(json.Size()) +
                    " elements");
  }
  return true;
}

bool ExpectObject(const JsonValue& json, ReadContext& ctx) {
  return json.IsObject() || ctx.FailExpected("object", json);
}

void ReportUnknownKeys(const JsonValue& object, const std::vector<std::string_view>& declared, ReadContext& ctx) {
  for (size_t i = 0; i < object.Size(); ++i) {
    const std::string_view key = object.KeyAt(i);
    if (std::find(declared.begin(), declared.end(), key) == declared.end()) ctx.AddUnknownKey(key);
  }
}

}  // namespace detail

bool FieldCodec<bool>::Read(const JsonValue& json, bool& out, ReadContext& ctx) {
  const std::optional<bool> value = json.AsBool();
  if (!value) return ctx.FailExpected("boolean", json);
  out = *value;
  return true;
}

bool FieldCodec<float>::Read(const JsonValue& json, float& out, ReadContext& ctx) {
  double value = 0;
  if (!detail::ReadNumber(json, value, ctx)) return false;
  // Halfway between the largest float and the next power of two rounds to infinity; below it the
  // text of FLT_MAX (3.4028235e+38, a little above it as a double) still reads as FLT_MAX.
  static const double kOverflow = std::ldexp(1.0, 128) - std::ldexp(1.0, 103);
  // Testing the magnitude covers both signs: 1e39 and -1e39 are both refused before the narrowing
  // cast.
  if (std::abs(value) >= kOverflow) {
    return ctx.FailExpected("number in float range", json);
  }
  out = static_cast<float>(value);
  return true;
}

bool FieldCodec<std::string>::Read(const JsonValue& json, std::string& out, ReadContext& ctx) {
  const std::optional<std::string_view> value = json.AsString();
  if (!value) return ctx.FailExpected("string", json);
  // Copies the characters, because the view points into the parsed document.
  out.assign(*value);
  return true;
}

}  // namespace engine
