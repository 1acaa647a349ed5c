/*
 * Turns a screen size into a scale factor and, through Handle, writes it to a root canvas outside
 * world space.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/UI/Canvas.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
  if (_uiScaleMode == ScaleMode::ConstantPixelSize) return _scaleFactor;
  // Keeps zero sizes out of the divisions and logarithms below.
  if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) return 1;
  const float wr = screenSize.x / _referenceResolution.x;
  const float hr = screenSize.y / _referenceResolution.y;
  switch (_screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      const float logW = std::log2(wr);
      const float logH = std::log2(hr);
      // Ratios 2 and 0.5 at match 0.5 have logs 1 and -1, which blend to 0 and give 1; a plain
      // average would give 1.25.
      return std::exp2(logW + (logH - logW) * Mathf::Clamp01(_matchWidthOrHeight));
    }
    case ScreenMatchMode::Expand: return std::min(wr, hr);
    case ScreenMatchMode::Shrink: return std::max(wr, hr);
  }
  return 1;
}

void CanvasScaler::Handle() {
  Canvas* canvas = GetComponent<Canvas>();
  if (!canvas || !canvas->isRootCanvas() || canvas->renderMode() == RenderMode::WorldSpace) return;
  canvas->SetScaleFactor(ComputeScaleFactor(canvas->renderingDisplaySize()));
}

}  // namespace engine
