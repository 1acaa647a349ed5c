#pragma once
// Flag bindings that switch an engine component on their own object, and the frame rotator.
//
// VMCameraLayerMask: the camera's culling mask is onTrue or onFalse.
// VMLayoutElementExclude: the layout element ignores layout while the value differs from invert.
// VMLayoutGroupEnabled / VMScrollRectEnabled: the layout group / scroll view is enabled by the value.
// VMToggleRotator: while the flag is true, turns its object by eulerStep (degrees, about its own axes)
// once per frame after the per-frame updates; per frame, not per second.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/LayerMask.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/UI/LayoutElement.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComponentBindings.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {

class VMCameraLayerMask : public VMToggle<engine::Camera, engine::LayerMask, &engine::Camera::SetCullingMask> {};

class VMLayoutElementExclude : public AViewModelData<bool> {
 public:
  bool invert = false;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("invert", invert);
  }

 protected:
  void OnValue(bool value) override;

 private:
  engine::Ref<engine::LayoutElement> _element;
};

class VMLayoutGroupEnabled : public VMWrite<engine::LayoutGroup, bool, &engine::LayoutGroup::SetEnabled> {};
class VMScrollRectEnabled : public VMWrite<engine::ScrollRect, bool, &engine::ScrollRect::SetEnabled> {};

class VMToggleRotator : public AViewModelData<bool> {
 public:
  engine::Vector3 eulerStep;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("eulerStep", eulerStep);
  }

  void LateUpdate() override;

 protected:
  void OnValue(bool value) override { _state = value; }

 private:
  bool _state = false;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
