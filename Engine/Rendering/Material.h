#pragma once
// Material: a shader name, a main colour and named float, colour, vector and texture properties.
// Headless nothing reads them but a viewer and tests.
//
// A material asset is shared by every renderer that lists it; Renderer::material() gives a renderer
// its own copy (named "<name> (Instance)") so that changing it touches nobody else.
//
// Property names are the shader's ("_OutlineWidth", "_Arc1"); an id is Shader::PropertyToID(name).
// The main colour is the property "_Color": color()/SetColor(c) and GetColor("_Color") are the same
// value. Setting a property the material does not have adds it; reading one it does not have gives
// zeros ((0, 0, 0, 0) for a colour, null for a texture) and HasProperty tells the difference.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/Shader.h"
#include "Engine/Rendering/Sprite.h"

namespace engine {

template <class T>
struct MaterialProperty {
  std::string name;  // empty for a property first set by id
  T value{};
  mutable std::optional<int> id;  // Shader::PropertyToID(name), worked out on first use

  int Id() const {
    if (!id) id = Shader::PropertyToID(name);
    return *id;
  }

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("value", value);
  }
};

class Material : public Asset {
 public:
  static constexpr const char* kMainColor = "_Color";

  Material() = default;
  // A new material with the source's shader and properties, named "<source name> (Instance)".
  static std::unique_ptr<Material> CreateInstance(const Material& source);

  const std::string& shader() const { return _shader; }
  void SetShader(std::string shader) { _shader = std::move(shader); }

  const Color& color() const { return _color; }
  void SetColor(const Color& color) { _color = color; }

  bool HasProperty(std::string_view name) const;
  bool HasProperty(int id) const;

  void SetFloat(std::string_view name, float value);
  void SetFloat(int id, float value);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

  void SetColor(std::string_view name, const Color& value);
  void SetColor(int id, const Color& value);
  Color GetColor(std::string_view name) const;
  Color GetColor(int id) const;

  void SetVector(std::string_view name, const Vector4& value);
  void SetVector(int id, const Vector4& value);
  Vector4 GetVector(std::string_view name) const;
  Vector4 GetVector(int id) const;

  void SetTexture(std::string_view name, Texture* texture);
  Texture* GetTexture(std::string_view name) const;

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_shader", _shader);
    v("_color", _color);
    v("_floats", _floats);
    v("_colors", _colors);
    v("_vectors", _vectors);
    v("_textures", _textures);
  }

 private:
  std::string _shader = "Standard";
  Color _color = Color::white;
  std::vector<MaterialProperty<float>> _floats;
  std::vector<MaterialProperty<Color>> _colors;
  std::vector<MaterialProperty<Vector4>> _vectors;
  std::vector<MaterialProperty<Ref<Texture>>> _textures;
};

}  // namespace engine
