/*
 * Turns bounds, animation curves and gradients into JSON and back, leaning on the component codecs
 * for the vectors and colours inside them. The reading side gathers everything into local copies
 * and assigns to the caller's value only as its last step, so a failed read leaves the field as it
 * was. Nested members go through small helpers that push their name or index on the context before
 * reading and pop it afterwards, which gives error messages their path. Lists share one reader
 * that takes the per-element function as an argument.
 */
#include "Engine/Serialization/MathCodecs.h"

#include <cmath>
#include <limits>
#include <string_view>

namespace engine {

namespace {

// Reads member `name` of an object into out when present.
template <class F>
bool ReadMember(const JsonValue& object, const char* name, F& out, ReadContext& ctx) {
  const std::optional<JsonValue> member = object.Find(name);
  // Absence is a success: out keeps what it held, which is how callers supply defaults.
  if (!member) return true;
  ctx.PushField(name);
  const bool ok = FieldCodec<F>::Read(*member, out, ctx);
  // The result is held in ok so that the pop also runs after a failure; an early return here would
  // leave the path one level too deep.
  ctx.Pop();
  return ok;
}

// Float would print an infinity as null and the step would be lost on reading, so infinities go
// out as strings.
void WriteTangent(JsonWriter& w, float value) {
  if (std::isinf(value)) w.String(value > 0 ? "Infinity" : "-Infinity");
  else w.Float(value);
}

// The two strings must match exactly, so "infinity" or "+Infinity" is an error. Anything that is
// not a string goes to the plain float codec.
bool ReadTangent(const JsonValue& json, float& out, ReadContext& ctx) {
  if (const auto text = json.AsString()) {
    if (*text == "Infinity") out = std::numeric_limits<float>::infinity();
    else if (*text == "-Infinity") out = -std::numeric_limits<float>::infinity();
    else return ctx.FailExpected("number, \"Infinity\" or \"-Infinity\"", json);
    return true;
  }
  return FieldCodec<float>::Read(json, out, ctx);
}

// Twin of ReadMember for tangents. ReadMember picks its codec by type alone, and a tangent has the
// same type as any other float.
bool ReadTangentMember(const JsonValue& object, const char* name, float& out, ReadContext& ctx) {
  const std::optional<JsonValue> member = object.Find(name);
  if (!member) return true;
  ctx.PushField(name);
  const bool ok = ReadTangent(*member, out, ctx);
  ctx.Pop();
  return ok;
}

// Fills key in place and may leave it half filled on failure; that is harmless because ReadList
// then drops the whole list.
bool ReadKey(const JsonValue& json, Keyframe& key, ReadContext& ctx) {
  if (json.IsArray()) {
    // Three numbers are refused because tangents come as a pair. [0, 1] sets time and value and
    // leaves both tangents at their initial values.
    if (json.Size() != 2 && json.Size() != 4)
      return ctx.Fail("expected a key of 2 or 4 numbers, got an array of " + std::to_string(json.Size()));
    if (!detail::ReadElement(json, 0, key.time, ctx) || !detail::ReadElement(json, 1, key.value, ctx)) return false;
    if (json.Size() == 4) {
      for (size_t i = 2; i < 4; ++i) {
        ctx.PushIndex(i);
        const bool ok = ReadTangent(json.At(i), i == 2 ? key.inTangent : key.outTangent, ctx);
        ctx.Pop();
        if (!ok) return false;
      }
    }
    return true;
  }
  if (!json.IsObject()) return ctx.FailExpected("key object or array", json);
  return ReadMember(json, "time", key.time, ctx) && ReadMember(json, "value", key.value, ctx) &&
         ReadTangentMember(json, "inTangent", key.inTangent, ctx) &&
         ReadTangentMember(json, "outTangent", key.outTangent, ctx);
}

// Elements start from their default state, so a member missing in an element gets the default, not
// the value from the old list. out is replaced only after each element has been read.
template <class T, class ReadOne>
bool ReadList(const JsonValue& json, std::vector<T>& out, ReadContext& ctx, ReadOne readOne) {
  if (!detail::ExpectArray(json, ctx)) return false;
  std::vector<T> items(json.Size());
  for (size_t i = 0; i < json.Size(); ++i) {
    ctx.PushIndex(i);
    const bool ok = readOne(json.At(i), items[i], ctx);
    ctx.Pop();
    if (!ok) return false;
  }
  out = std::move(items);
  return true;
}

}  // namespace

// ---- Bounds ----

void FieldCodec<Bounds>::Write(JsonWriter& w, const Bounds& value) {
  w.BeginObject();
  w.Key("center");
  FieldCodec<Vector3>::Write(w, value.center);
  w.Key("extents");
  FieldCodec<Vector3>::Write(w, value.extents);
  w.EndObject();
}

bool FieldCodec<Bounds>::Read(const JsonValue& json, Bounds& value, ReadContext& ctx) {
  if (!detail::ExpectObject(json, ctx)) return false;
  // Both members describe the same quantity, so accepting the two together would need a silent
  // choice between them.
  if (json.Find("extents") && json.Find("size")) return ctx.Fail("give either \"extents\" or \"size\", not both");
  Bounds b = value;
  if (!ReadMember(json, "center", b.center, ctx) || !ReadMember(json, "extents", b.extents, ctx)) return false;
  if (json.Find("size")) {
    // Starting from the current size lets a partial size work. If size() is (2, 2, 2), {"size":
    // {"x": 4}} makes it (4, 2, 2), and the extents become (2, 1, 1).
    Vector3 size = b.size();
    if (!ReadMember(json, "size", size, ctx)) return false;
    b.extents = size * 0.5f;
  }
  value = b;
  return true;
}

// ---- AnimationCurve ----

void FieldCodec<AnimationCurve>::Write(JsonWriter& w, const AnimationCurve& value) {
  w.BeginObject();
  w.Key("keys");
  w.BeginArray();
  for (const Keyframe& k : value.keys()) {
    w.BeginObject();
    w.Key("time");
    w.Float(k.time);
    w.Key("value");
    w.Float(k.value);
    w.Key("inTangent");
    WriteTangent(w, k.inTangent);
    w.Key("outTangent");
    WriteTangent(w, k.outTangent);
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
}

bool FieldCodec<AnimationCurve>::Read(const JsonValue& json, AnimationCurve& value, ReadContext& ctx) {
  std::vector<Keyframe> keys;
  if (json.IsObject()) {
    const std::optional<JsonValue> list = json.Find("keys");
    if (!list) return ctx.Fail("a curve object needs \"keys\"");
    // Only the object form adds "keys" to the path; in the bare array form the indices follow the
    // field itself.
    ctx.PushField("keys");
    const bool ok = ReadList(*list, keys, ctx, ReadKey);
    ctx.Pop();
    if (!ok) return false;
  } else if (json.IsArray()) {
    if (!ReadList(json, keys, ctx, ReadKey)) return false;
  } else {
    return ctx.FailExpected("curve object or array of keys", json);
  }
  value.SetKeys(std::move(keys));
  return true;
}

// ---- Gradient ----

void FieldCodec<Gradient>::Write(JsonWriter& w, const Gradient& value) {
  w.BeginObject();
  w.Key("mode");
  w.Int(static_cast<int>(value.mode));
  w.Key("colorKeys");
  w.BeginArray();
  for (const GradientColorKey& k : value.colorKeys()) {
    w.BeginObject();
    w.Key("color");
    FieldCodec<Color>::Write(w, k.color);
    w.Key("time");
    w.Float(k.time);
    w.EndObject();
  }
  w.EndArray();
  w.Key("alphaKeys");
  w.BeginArray();
  for (const GradientAlphaKey& k : value.alphaKeys()) {
    w.BeginObject();
    w.Key("alpha");
    w.Float(k.alpha);
    w.Key("time");
    w.Float(k.time);
    w.EndObject();
  }
  w.EndArray();
  w.EndObject();
}

bool FieldCodec<Gradient>::Read(const JsonValue& json, Gradient& value, ReadContext& ctx) {
  if (!detail::ExpectObject(json, ctx)) return false;
  GradientMode mode = value.mode;
  if (!ReadMember(json, "mode", mode, ctx)) return false;
  if (mode != GradientMode::Blend && mode != GradientMode::Fixed) {
    // ReadMember has already popped "mode", so it is pushed again for the range error to name the
    // member.
    ctx.PushField("mode");
    ctx.Fail("expected 0 (blend) or 1 (fixed), got " + std::to_string(static_cast<int>(mode)));
    ctx.Pop();
    return false;
  }
  // Seeded with the current keys so that a list missing from the JSON carries over, while a list
  // that is present replaces its counterpart entirely.
  std::vector<GradientColorKey> colors = value.colorKeys();
  std::vector<GradientAlphaKey> alphas = value.alphaKeys();
  if (const auto list = json.Find("colorKeys")) {
    ctx.PushField("colorKeys");
    const bool ok = ReadList(*list, colors, ctx, [](const JsonValue& j, GradientColorKey& k, ReadContext& c) {
      return detail::ExpectObject(j, c) && ReadMember(j, "color", k.color, c) && ReadMember(j, "time", k.time, c);
    });
    ctx.Pop();
    if (!ok) return false;
  }
  if (const auto list = json.Find("alphaKeys")) {
    ctx.PushField("alphaKeys");
    const bool ok = ReadList(*list, alphas, ctx, [](const JsonValue& j, GradientAlphaKey& k, ReadContext& c) {
      return detail::ExpectObject(j, c) && ReadMember(j, "alpha", k.alpha, c) && ReadMember(j, "time", k.time, c);
    });
    ctx.Pop();
    if (!ok) return false;
  }
  value.mode = mode;
  value.SetKeys(std::move(colors), std::move(alphas));
  return true;
}

}  // namespace engine
