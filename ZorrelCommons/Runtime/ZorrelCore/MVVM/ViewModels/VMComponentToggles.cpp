/*
 * Writes an arriving flag straight into the layout element, while the rotator only reads its
 * stored flag each frame, so a change shows at the next LateUpdate.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/VMComponentToggles.h"

#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComponentBindings.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {

void VMLayoutElementExclude::OnValue(bool value) {
  // The element is looked up through the _element cache; when none is found the value is dropped.
  if (engine::LayoutElement* element = detail::Cached(_element, *this)) element->SetIgnoreLayout(value != invert);
}

void VMToggleRotator::LateUpdate() {
  if (_state) transform()->Rotate(eulerStep);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
