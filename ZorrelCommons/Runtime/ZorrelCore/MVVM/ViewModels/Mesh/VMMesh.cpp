#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Mesh/VMMesh.h"

#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Math/Mathf.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/BindingSupport.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Mesh {

using detail::Cached;

namespace {
void ColorMaterial(engine::Renderer* renderer, int matIndex, const engine::Color& color, const engine::Object& context) {
  if (!renderer) return;
  if (matIndex < 0 || matIndex >= renderer->materialCount()) {
    engine::Debug::LogError("Material index " + std::to_string(matIndex) + " is outside the renderer's " +
                                std::to_string(renderer->materialCount()) + " materials",
                            &context);
    return;
  }
  renderer->materials()[static_cast<size_t>(matIndex)]->SetColor(color);
}
}  // namespace

void VMBlendShape::OnValue(float value) {
  if (engine::SkinnedMeshRenderer* renderer = Cached(_renderer, *this))
    renderer->SetBlendShapeWeight(index, minValue + engine::Mathf::Clamp01(value) * (maxValue - minValue));
}

void VMMesh::OnValue(engine::Ref<engine::Mesh> value) {
  if (engine::MeshFilter* filter = Cached(_filter, *this)) filter->SetSharedMesh(value.Get());
}

void VMMeshColor::OnValue(engine::Color value) { ColorMaterial(Cached(_renderer, *this), matIndex, value, *this); }

void VMMeshMaterial::OnValue(engine::Ref<engine::Material> value) {
  if (engine::MeshRenderer* renderer = Cached(_renderer, *this)) renderer->SetMaterial(value.Get());
}

void VMSkinnedMesh::OnValue(engine::Ref<engine::Mesh> value) {
  if (engine::SkinnedMeshRenderer* renderer = Cached(_renderer, *this)) renderer->SetSharedMesh(value.Get());
}

void VMSkinnedMeshColor::OnValue(engine::Color value) {
  ColorMaterial(Cached(_renderer, *this), matIndex, value, *this);
}

void VMSkinnedMeshMaterial::OnValue(engine::Ref<engine::Material> value) {
  if (engine::SkinnedMeshRenderer* renderer = Cached(_renderer, *this)) renderer->SetMaterial(value.Get());
}

void VMSkinnedMeshMaterialToggle::OnValue(bool value) {
  if (engine::SkinnedMeshRenderer* renderer = Cached(_renderer, *this))
    renderer->SetMaterial((value ? onTrue : onFalse).Get());
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Mesh
