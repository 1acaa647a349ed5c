/*
 * Applies bound values to mesh renderers: a colour to one material, chosen by index, and a float
 * to one blend shape's weight.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Mesh/VMMesh.h"

#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Math/Mathf.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::detail {

void ColorMaterial(engine::Renderer* renderer, int matIndex, const engine::Color& color, const engine::Object& context) {
  if (!renderer) return;
  // Valid indices run from 0 to count - 1: with 2 materials, index 2 is logged. Checking first
  // keeps the lookup below inside the array.
  if (matIndex < 0 || matIndex >= renderer->materialCount()) {
    engine::Debug::LogError("Material index " + std::to_string(matIndex) + " is outside the renderer's " +
                                std::to_string(renderer->materialCount()) + " materials",
                            &context);
    return;
  }
  renderer->materials()[static_cast<size_t>(matIndex)]->SetColor(color);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::detail

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Mesh {

using detail::Cached;

void VMBlendShape::OnValue(float value) {
  // With minValue 20 and maxValue 80, a value of 0.5 weighs 50 and a value of 1.5 is clamped to
  // 80.
  if (engine::SkinnedMeshRenderer* renderer = Cached(_renderer, *this))
    renderer->SetBlendShapeWeight(index, minValue + engine::Mathf::Clamp01(value) * (maxValue - minValue));
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Mesh
