#pragma once
// Field codecs for the math value types. Written as objects of their components
// ({"x":1.0,"y":2.0,"z":3.0}; colours {"r","g","b","a"}); read from such an object, where a missing
// component keeps its current value, or from an array of exactly all components ([1,2,3]), which is
// handier in hand-written content. Included by Fields.h.
//
// Also here, for content that declares such fields:
//   Rect        {"x", "y", "width", "height"} or [x, y, width, height]
//   Color32     {"r", "g", "b", "a"} or [r, g, b, a], each 0..255
//   Bounds      {"center": v3, "extents": v3}; reading also takes "size" instead of "extents"
//   AnimationCurve  {"keys": [key, ...]} or just [key, ...]; a key is {"time", "value", "inTangent",
//               "outTangent"} (missing tangents are 0) or [time, value] / [time, value, in, out].
//               An infinite tangent (a step) is written and read as "Infinity" / "-Infinity".
//   Gradient    {"mode": 0 blend | 1 fixed, "colorKeys": [{"color": colour, "time"}],
//               "alphaKeys": [{"alpha", "time"}]}; a missing member keeps what the field had.
// A curve or gradient field read from a file is replaced as a whole by what the file lists.
#include <array>
#include <cstddef>
#include <cstdint>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Curve.h"
#include "Engine/Math/Gradient.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Serialization/Fields.h"

namespace engine {

namespace detail {

template <class T, class C, size_t N>
struct Components {
  std::array<const char*, N> names;
  std::array<C T::*, N> members;

  void Write(JsonWriter& w, const T& value) const {
    w.BeginObject();
    for (size_t i = 0; i < N; ++i) {
      w.Key(names[i]);
      FieldCodec<C>::Write(w, value.*members[i]);
    }
    w.EndObject();
  }

  bool Read(const JsonValue& json, T& value, ReadContext& ctx) const {
    if (json.IsArray()) {
      if (!ExpectArrayOf(json, N, ctx)) return false;
      for (size_t i = 0; i < N; ++i) {
        if (!ReadElement(json, i, value.*members[i], ctx)) return false;
      }
      return true;
    }
    if (!json.IsObject()) return ctx.FailExpected("object or array of " + std::to_string(N), json);
    for (size_t i = 0; i < N; ++i) {
      const std::optional<JsonValue> member = json.Find(names[i]);
      if (!member) continue;
      ctx.PushField(names[i]);
      const bool ok = FieldCodec<C>::Read(*member, value.*members[i], ctx);
      ctx.Pop();
      if (!ok) return false;
    }
    return true;
  }
};

// Derived names its kSpec.
template <class Derived, class T>
struct ComponentsCodec {
  static void Write(JsonWriter& w, const T& value) { Derived::kSpec.Write(w, value); }
  static bool Read(const JsonValue& json, T& value, ReadContext& ctx) { return Derived::kSpec.Read(json, value, ctx); }
};

}  // namespace detail

template <>
struct FieldCodec<Vector2> : detail::ComponentsCodec<FieldCodec<Vector2>, Vector2> {
  static constexpr detail::Components<Vector2, float, 2> kSpec{{"x", "y"}, {&Vector2::x, &Vector2::y}};
};
template <>
struct FieldCodec<Vector3> : detail::ComponentsCodec<FieldCodec<Vector3>, Vector3> {
  static constexpr detail::Components<Vector3, float, 3> kSpec{{"x", "y", "z"}, {&Vector3::x, &Vector3::y, &Vector3::z}};
};
template <>
struct FieldCodec<Vector4> : detail::ComponentsCodec<FieldCodec<Vector4>, Vector4> {
  static constexpr detail::Components<Vector4, float, 4> kSpec{{"x", "y", "z", "w"},
                                                               {&Vector4::x, &Vector4::y, &Vector4::z, &Vector4::w}};
};
template <>
struct FieldCodec<Quaternion> : detail::ComponentsCodec<FieldCodec<Quaternion>, Quaternion> {
  static constexpr detail::Components<Quaternion, float, 4> kSpec{
      {"x", "y", "z", "w"}, {&Quaternion::x, &Quaternion::y, &Quaternion::z, &Quaternion::w}};
};
template <>
struct FieldCodec<Color> : detail::ComponentsCodec<FieldCodec<Color>, Color> {
  static constexpr detail::Components<Color, float, 4> kSpec{{"r", "g", "b", "a"},
                                                             {&Color::r, &Color::g, &Color::b, &Color::a}};
};
template <>
struct FieldCodec<Vector2Int> : detail::ComponentsCodec<FieldCodec<Vector2Int>, Vector2Int> {
  static constexpr detail::Components<Vector2Int, int, 2> kSpec{{"x", "y"}, {&Vector2Int::x, &Vector2Int::y}};
};
template <>
struct FieldCodec<Vector3Int> : detail::ComponentsCodec<FieldCodec<Vector3Int>, Vector3Int> {
  static constexpr detail::Components<Vector3Int, int, 3> kSpec{{"x", "y", "z"},
                                                                {&Vector3Int::x, &Vector3Int::y, &Vector3Int::z}};
};

template <>
struct FieldCodec<Rect> : detail::ComponentsCodec<FieldCodec<Rect>, Rect> {
  static constexpr detail::Components<Rect, float, 4> kSpec{{"x", "y", "width", "height"},
                                                            {&Rect::x, &Rect::y, &Rect::width, &Rect::height}};
};
template <>
struct FieldCodec<Color32> : detail::ComponentsCodec<FieldCodec<Color32>, Color32> {
  static constexpr detail::Components<Color32, uint8_t, 4> kSpec{{"r", "g", "b", "a"},
                                                                 {&Color32::r, &Color32::g, &Color32::b, &Color32::a}};
};

template <>
struct FieldCodec<Bounds> {
  static void Write(JsonWriter& w, const Bounds& value);
  static bool Read(const JsonValue& json, Bounds& value, ReadContext& ctx);
};

template <>
struct FieldCodec<AnimationCurve> {
  static void Write(JsonWriter& w, const AnimationCurve& value);
  static bool Read(const JsonValue& json, AnimationCurve& value, ReadContext& ctx);
};

template <>
struct FieldCodec<Gradient> {
  static void Write(JsonWriter& w, const Gradient& value);
  static bool Read(const JsonValue& json, Gradient& value, ReadContext& ctx);
};

}  // namespace engine
