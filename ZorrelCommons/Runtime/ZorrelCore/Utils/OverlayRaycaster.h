#pragma once
// OverlayRaycaster: pointer hit-testing for a screen-overlay canvas, as a raycaster of the engine's
// event system. It goes on the canvas's object in place of the usual graphic raycaster and hits the
// canvas's raycastable graphics under the pointer, topmost (highest depth) first, at distance 0.
//
// On a multi-display setup a pointer is first mapped to its display (RelativeMouseAtScaled); hits go
// only to a canvas whose target display it is on. Where the platform does not know which display a
// pointer is on (phones, headless) the lookup answers zero and the pointer is taken as it is.
#include <functional>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/Raycaster.h"

namespace engine {
class Canvas;
class Graphic;
}

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

class OverlayRaycaster : public engine::BaseRaycaster {
 public:
  // The platform's answer to "where is this pointer": (x, y, display number), or zero when unknown.
  using RelativeMouseLookup = std::function<engine::Vector3(engine::Vector3)>;

  engine::Canvas* canvas();
  engine::Camera* eventCamera() const override { return nullptr; }
  // An overlay canvas's sorting order and its root's render order; the engine's default otherwise.
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;

  void Raycast(const engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& results) override;

  // Null puts back the default (no display knowledge).
  void SetRelativeMouseLookup(RelativeMouseLookup lookup);

  // Maps a screen point to (x, y, display) when the main display does not render at its native size
  // (letter-boxed in full screen, centred when windowed); otherwise asks the lookup directly.
  static engine::Vector3 RelativeMouseAtScaled(engine::Vector2 position, const RelativeMouseLookup& lookup);

 private:
  engine::Canvas* CachedCanvas() const;

  mutable engine::Ref<engine::Canvas> _canvas;
  RelativeMouseLookup _relativeMouseAt;
  std::vector<engine::Graphic*> _sortedGraphics;  // scratch, emptied after each raycast
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
