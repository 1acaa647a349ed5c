/*
 * Passes each bound value on to the sprite's material, and does nothing while the renderer or its
 * material is absent.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/RadialFill/VMSpriteFill.h"

#include "Engine/Math/Mathf.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/BindingSupport.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils::RadialFill {

void VMSpriteFill::OnValue(float value) {
  engine::SpriteRenderer* renderer = MVVM::ViewModels::detail::Cached(_renderer, *this);
  if (!renderer) return;
  engine::Material* material = renderer->material();
  if (!material) return;
  const float v = invert ? 1 - value : value;
  // Clamping comes after the inversion: inverted, 0.25 gives 270 degrees, and 1.2 becomes -0.2 and
  // so 0.
  material->SetFloat(ArcProperty, 360 * engine::Mathf::Clamp01(v));
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils::RadialFill
