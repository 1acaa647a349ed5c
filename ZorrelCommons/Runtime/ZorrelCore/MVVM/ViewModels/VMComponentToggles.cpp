#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/VMComponentToggles.h"

#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/BindingSupport.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {

void VMCameraLayerMask::OnValue(bool value) {
  if (engine::Camera* camera = detail::Cached(_camera, *this)) camera->SetCullingMask(value ? onTrue : onFalse);
}

void VMLayoutElementExclude::OnValue(bool value) {
  if (engine::LayoutElement* element = detail::Cached(_element, *this)) element->SetIgnoreLayout(value != invert);
}

void VMLayoutGroupEnabled::OnValue(bool value) {
  if (engine::LayoutGroup* group = detail::Cached(_group, *this)) group->SetEnabled(value);
}

void VMScrollRectEnabled::OnValue(bool value) {
  if (engine::ScrollRect* scroll = detail::Cached(_scroll, *this)) scroll->SetEnabled(value);
}

void VMToggleRotator::LateUpdate() {
  if (_state) transform()->Rotate(eulerStep);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
