/*
 * Globals sit in one map per value type, keyed by property id, in the current world's service. The
 * name overloads hash to an id and end in the functions here, so both forms reach the same entry.
 * An int and a float set under one id do not overwrite each other.
 */
#include "Engine/Rendering/Shader.h"

#include "Engine/Rendering/Animator.h"

namespace engine {

namespace {
Shader::Globals& G() { return World::Current().Service<Shader::Globals>(); }

template <class M>
auto Read(const M& map, int id) -> typename M::mapped_type {
  // find, unlike operator[], adds no entry when an unset id is read.
  auto it = map.find(id);
  return it == map.end() ? typename M::mapped_type{} : it->second;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) { return Animator::StringToHash(name); }

void Shader::SetGlobalInt(int id, int value) { G().ints[id] = value; }
void Shader::SetGlobalFloat(int id, float value) { G().floats[id] = value; }
void Shader::SetGlobalVector(int id, const Vector4& value) { G().vectors[id] = value; }
void Shader::SetGlobalVectorArray(int id, std::span<const Vector4> values) {
  G().vectorArrays[id].assign(values.begin(), values.end());
}

int Shader::GetGlobalInt(int id) { return Read(G().ints, id); }
float Shader::GetGlobalFloat(int id) { return Read(G().floats, id); }
Vector4 Shader::GetGlobalVector(int id) { return Read(G().vectors, id); }
std::vector<Vector4> Shader::GetGlobalVectorArray(int id) { return Read(G().vectorArrays, id); }

}  // namespace engine
