/*
 * Translates between layer names and bit positions through a table of 32 strings indexed by layer
 * number. The table is a world service, so a rename stays within its world. Lookups fetch the
 * table through Names at the time of the call, while a mask already built holds plain bits and
 * does not follow later renames.
 */
#include "Engine/Physics/LayerMask.h"

#include <array>

#include "Engine/Core/Debug.h"
#include "Engine/Core/World.h"

namespace engine {

namespace {

using NameTable = std::array<std::string, 32>;

NameTable DefaultNames() {
  NameTable names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  return names;
}

class LayerNames : public WorldService {
 public:
  explicit LayerNames(World&) : names(DefaultNames()) {}
  NameTable names;
};

// Outside any world (static set-up code) the default table answers.
const NameTable& Names() {
  if (World* world = World::CurrentOrNull()) return world->Service<LayerNames>().names;
  static const NameTable defaults = DefaultNames();
  return defaults;
}

template <class Range>
LayerMask MaskOf(const Range& names) {
  int32_t bits = 0;
  for (const auto& name : names) {
    int layer = LayerMask::NameToLayer(name);
    if (layer < 0) {
      Debug::LogWarning("LayerMask.GetMask: no layer is named '" + std::string(name) + "'");
      continue;
    }
    // The shift is unsigned because layer 31 lands on the sign bit of an int. "Default" and
    // "Water" give 1 | 16 = 17, and a repeated name changes nothing.
    bits |= static_cast<int32_t>(1u << layer);
  }
  return LayerMask(bits);
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  // Unnamed slots hold empty strings, so without this test an empty name would match the first of
  // them, slot 3 in the default table.
  if (name.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < 32; ++i)
    if (names[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer > 31) return {};
  return Names()[static_cast<size_t>(layer)];
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) { return MaskOf(names); }
LayerMask LayerMask::GetMask(const std::vector<std::string>& names) { return MaskOf(names); }

void LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer > 31) {
    Debug::LogError("A layer must be between 0 and 31, got " + std::to_string(layer));
    return;
  }
  World::Current().Service<LayerNames>().names[static_cast<size_t>(layer)] = std::move(name);
}

}  // namespace engine
