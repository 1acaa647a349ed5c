#pragma once
// Bindings of the mesh and skinned mesh renderers on their own object.
//
// VMMesh / VMSkinnedMesh (mesh): the shared mesh. VMMeshMaterial / VMSkinnedMeshMaterial (material):
// the material of slot 0; VMSkinnedMeshMaterialToggle: onTrue or onFalse by a flag.
// VMMeshColor / VMSkinnedMeshColor (colour): the colour of the renderer's own copy of material
// matIndex (an index the renderer lacks is logged and ignored).
// VMBlendShape (float): blend shape index weighs minValue + clamp01(value) x (maxValue - minValue).
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/Renderer.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComponentBindings.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::detail {
// Colours the renderer's own copy of material matIndex; an index it lacks is logged and ignored.
void ColorMaterial(engine::Renderer* renderer, int matIndex, const engine::Color& color, const engine::Object& context);
}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::detail

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Mesh {

class VMBlendShape : public AViewModelData<float> {
 public:
  int index = 0;
  float minValue = 0;
  float maxValue = 100;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("index", index);
    v("minValue", minValue);
    v("maxValue", maxValue);
  }

 protected:
  void OnValue(float value) override;

 private:
  engine::Ref<engine::SkinnedMeshRenderer> _renderer;
};

template <class Target>
class VMMaterialColor : public AViewModelData<engine::Color> {
 public:
  int matIndex = 0;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("matIndex", matIndex);
  }

 protected:
  void OnValue(engine::Color value) override {
    detail::ColorMaterial(detail::Cached(_renderer, *this), matIndex, value, *this);
  }

 private:
  engine::Ref<Target> _renderer;
};

class VMMesh : public VMWrite<engine::MeshFilter, engine::Ref<engine::Mesh>, &engine::MeshFilter::SetSharedMesh> {};
class VMMeshColor : public VMMaterialColor<engine::MeshRenderer> {};
class VMMeshMaterial
    : public VMWrite<engine::MeshRenderer, engine::Ref<engine::Material>, &engine::MeshRenderer::SetMaterial> {};
class VMSkinnedMesh : public VMWrite<engine::SkinnedMeshRenderer, engine::Ref<engine::Mesh>,
                                     &engine::SkinnedMeshRenderer::SetSharedMesh> {};
class VMSkinnedMeshColor : public VMMaterialColor<engine::SkinnedMeshRenderer> {};
class VMSkinnedMeshMaterial : public VMWrite<engine::SkinnedMeshRenderer, engine::Ref<engine::Material>,
                                             &engine::SkinnedMeshRenderer::SetMaterial> {};
class VMSkinnedMeshMaterialToggle : public VMToggle<engine::SkinnedMeshRenderer, engine::Ref<engine::Material>,
                                                    &engine::SkinnedMeshRenderer::SetMaterial> {};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Mesh
