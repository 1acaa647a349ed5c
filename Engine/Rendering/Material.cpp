/*
 * Stores material properties in one small list per value type and finds them by integer id with a
 * linear search. Calls by name turn the name into an id first, so both forms reach the same entry.
 * The main colour lives in its own field, and the colour setters and getters divert its id there
 * before they look at the list.
 */
#include "Engine/Rendering/Material.h"

namespace engine {

namespace {
template <class T>
const MaterialProperty<T>* Find(const std::vector<MaterialProperty<T>>& list, int id) {
  for (const auto& p : list)
    if (p.Id() == id) return &p;
  return nullptr;
}
template <class T>
void Put(std::vector<MaterialProperty<T>>& list, std::string_view name, int id, const T& value) {
  for (auto& p : list)
    if (p.Id() == id) {
      // Only the value changes; an entry first set by id keeps its empty name even when set by
      // name later.
      p.value = value;
      return;
    }
  // The id is stored along with the name because Id() would otherwise work it out from the name,
  // which is empty for a property set by id.
  MaterialProperty<T> added{std::string(name), value, id};
  list.push_back(std::move(added));
}
int Id(std::string_view name) { return Shader::PropertyToID(name); }
int MainColorId() {
  static const int id = Shader::PropertyToID(Material::kMainColor);
  return id;
}
}  // namespace

std::unique_ptr<Material> Material::CreateInstance(const Material& source) {
  auto copy = std::make_unique<Material>();
  // The suffix is added each time, so an instance of "Wood (Instance)" is named "Wood (Instance)
  // (Instance)".
  copy->SetName(source.name() + " (Instance)");
  copy->_shader = source._shader;
  copy->_color = source._color;
  copy->_floats = source._floats;
  copy->_colors = source._colors;
  copy->_vectors = source._vectors;
  copy->_textures = source._textures;
  return copy;
}

bool Material::HasProperty(std::string_view name) const { return HasProperty(Id(name)); }
bool Material::HasProperty(int id) const {
  // True whatever the type: after SetFloat("_X", 1) this holds for "_X", yet GetColor("_X") still
  // gives zeros. The main colour counts as present even if it was never set.
  return id == MainColorId() || Find(_floats, id) || Find(_colors, id) || Find(_vectors, id) || Find(_textures, id);
}

void Material::SetFloat(std::string_view name, float value) { Put(_floats, name, Id(name), value); }
void Material::SetFloat(int id, float value) { Put(_floats, {}, id, value); }
float Material::GetFloat(std::string_view name) const { return GetFloat(Id(name)); }
float Material::GetFloat(int id) const {
  const auto* p = Find(_floats, id);
  return p ? p->value : 0.0f;
}

void Material::SetColor(std::string_view name, const Color& value) {
  if (Id(name) == MainColorId()) _color = value;
  else Put(_colors, name, Id(name), value);
}
void Material::SetColor(int id, const Color& value) {
  if (id == MainColorId()) _color = value;
  else Put(_colors, {}, id, value);
}
Color Material::GetColor(std::string_view name) const { return GetColor(Id(name)); }
Color Material::GetColor(int id) const {
  if (id == MainColorId()) return _color;
  const auto* p = Find(_colors, id);
  return p ? p->value : Color(0, 0, 0, 0);
}

void Material::SetVector(std::string_view name, const Vector4& value) { Put(_vectors, name, Id(name), value); }
void Material::SetVector(int id, const Vector4& value) { Put(_vectors, {}, id, value); }
Vector4 Material::GetVector(std::string_view name) const { return GetVector(Id(name)); }
Vector4 Material::GetVector(int id) const {
  const auto* p = Find(_vectors, id);
  return p ? p->value : Vector4{};
}

void Material::SetTexture(std::string_view name, Texture* texture) {
  // Passing null stores an entry rather than removing one, so HasProperty stays true.
  Put(_textures, name, Id(name), Ref<Texture>(texture));
}
Texture* Material::GetTexture(std::string_view name) const {
  const auto* p = Find(_textures, Id(name));
  return p ? p->value.Get() : nullptr;
}

}  // namespace engine
