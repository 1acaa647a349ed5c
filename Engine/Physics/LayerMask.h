#pragma once
// Layers and 32-bit layer masks. A GameObject is on one layer (0..31); a mask has bit i set for
// layer i. Names come from a per-world table that content fills; a new world starts with
// 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water" and 5 "UI".
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Serialization/Fields.h"

namespace engine {

struct LayerMask {
  int32_t value = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int32_t bits) : value(bits) {}
  constexpr operator int32_t() const { return value; }

  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < 32 && (static_cast<uint32_t>(value) >> layer & 1u) != 0;
  }

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // Empty for an unnamed layer or a number outside 0..31.
  static std::string LayerToName(int layer);
  // Unknown names are left out, with a warning naming them.
  static LayerMask GetMask(std::initializer_list<std::string_view> names);
  static LayerMask GetMask(const std::vector<std::string>& names);
  // Content's layer table; an empty name clears the layer's name.
  static void SetLayerName(int layer, std::string name);
};

// Stored as its plain number.
template <>
struct FieldCodec<LayerMask> {
  static void Write(JsonWriter& w, const LayerMask& mask) { FieldCodec<int32_t>::Write(w, mask.value); }
  static bool Read(const JsonValue& json, LayerMask& mask, ReadContext& ctx) {
    return FieldCodec<int32_t>::Read(json, mask.value, ctx);
  }
};

}  // namespace engine
