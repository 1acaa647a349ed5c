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

class VMMesh : public AViewModelData<engine::Ref<engine::Mesh>> {
 protected:
  void OnValue(engine::Ref<engine::Mesh> value) override;

 private:
  engine::Ref<engine::MeshFilter> _filter;
};

class VMMeshColor : public AViewModelData<engine::Color> {
 public:
  int matIndex = 0;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("matIndex", matIndex);
  }

 protected:
  void OnValue(engine::Color value) override;

 private:
  engine::Ref<engine::MeshRenderer> _renderer;
};

class VMMeshMaterial : public AViewModelData<engine::Ref<engine::Material>> {
 protected:
  void OnValue(engine::Ref<engine::Material> value) override;

 private:
  engine::Ref<engine::MeshRenderer> _renderer;
};

class VMSkinnedMesh : public AViewModelData<engine::Ref<engine::Mesh>> {
 protected:
  void OnValue(engine::Ref<engine::Mesh> value) override;

 private:
  engine::Ref<engine::SkinnedMeshRenderer> _renderer;
};

class VMSkinnedMeshColor : public AViewModelData<engine::Color> {
 public:
  int matIndex = 0;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("matIndex", matIndex);
  }

 protected:
  void OnValue(engine::Color value) override;

 private:
  engine::Ref<engine::SkinnedMeshRenderer> _renderer;
};

class VMSkinnedMeshMaterial : public AViewModelData<engine::Ref<engine::Material>> {
 protected:
  void OnValue(engine::Ref<engine::Material> value) override;

 private:
  engine::Ref<engine::SkinnedMeshRenderer> _renderer;
};

class VMSkinnedMeshMaterialToggle : public AViewModelData<bool> {
 public:
  engine::Ref<engine::Material> onTrue;
  engine::Ref<engine::Material> onFalse;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("onTrue", onTrue);
    v("onFalse", onFalse);
  }

 protected:
  void OnValue(bool value) override;

 private:
  engine::Ref<engine::SkinnedMeshRenderer> _renderer;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Mesh
