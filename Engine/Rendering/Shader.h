#pragma once
// Shader globals: values every material can read, set by name or by property id. Headless they are
// only kept, per world, for a viewer and tests to read back. A global that was never set reads as
// 0 (or an empty array).
//
// PropertyToID is the same stable string hash as Animator::StringToHash, so ids computed once in a
// static initialiser are valid in every world.
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Core/World.h"
#include "Engine/Math/Vector4.h"

namespace engine {

class Shader {
 public:
  static int PropertyToID(std::string_view name);

  static void SetGlobalInt(std::string_view name, int value) { SetGlobalInt(PropertyToID(name), value); }
  static void SetGlobalInt(int id, int value);
  static void SetGlobalFloat(std::string_view name, float value) { SetGlobalFloat(PropertyToID(name), value); }
  static void SetGlobalFloat(int id, float value);
  static void SetGlobalVector(std::string_view name, const Vector4& value) { SetGlobalVector(PropertyToID(name), value); }
  static void SetGlobalVector(int id, const Vector4& value);
  // The array is copied whole, replacing what was there.
  static void SetGlobalVectorArray(std::string_view name, std::span<const Vector4> values) {
    SetGlobalVectorArray(PropertyToID(name), values);
  }
  static void SetGlobalVectorArray(int id, std::span<const Vector4> values);

  static int GetGlobalInt(std::string_view name) { return GetGlobalInt(PropertyToID(name)); }
  static int GetGlobalInt(int id);
  static float GetGlobalFloat(std::string_view name) { return GetGlobalFloat(PropertyToID(name)); }
  static float GetGlobalFloat(int id);
  static Vector4 GetGlobalVector(std::string_view name) { return GetGlobalVector(PropertyToID(name)); }
  static Vector4 GetGlobalVector(int id);
  static std::vector<Vector4> GetGlobalVectorArray(std::string_view name) { return GetGlobalVectorArray(PropertyToID(name)); }
  static std::vector<Vector4> GetGlobalVectorArray(int id);

  struct Globals : WorldService {
    explicit Globals(World&) {}
    std::unordered_map<int, int> ints;
    std::unordered_map<int, float> floats;
    std::unordered_map<int, Vector4> vectors;
    std::unordered_map<int, std::vector<Vector4>> vectorArrays;
  };
};

}  // namespace engine
