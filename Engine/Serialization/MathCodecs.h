#pragma once
// Field codecs for the math value types. Written as objects of their components
// ({"x":1.0,"y":2.0,"z":3.0}; colours {"r","g","b","a"}); read from such an object, where a missing
// component keeps its current value, or from an array of exactly all components ([1,2,3]), which is
// handier in hand-written content. Included by Fields.h.
#include <array>
#include <cstddef>

#include "Engine/Math/Color.h"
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

}  // namespace engine
