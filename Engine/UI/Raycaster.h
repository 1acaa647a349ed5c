#pragma once
// Raycasters find what lies under a pointer for the event system. Each enabled raycaster adds its
// hits to one list, which the event system sorts (see EventSystem.h); a plug-in raycaster derives from
// BaseRaycaster and overrides Raycast, eventCamera and the two priorities.
//
// GraphicRaycaster hits the raycastable graphics of the canvas on its object (not those of nested
// canvases, which need their own), topmost (highest depth) first. An overlay canvas is hit only by
// points on its display (0 <= x < width, 0 <= y < height) and reports distance 0; a world-space canvas
// is hit through its event camera and reports the distance along the ray.
#include <climits>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

class Camera;
class Canvas;

class BaseRaycaster : public Behaviour {
 public:
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  // The camera through which screen points are cast; null for screen overlays.
  virtual Camera* eventCamera() const = 0;
  // Results of different raycasters are ordered by these first, higher first.
  virtual int sortOrderPriority() const { return INT_MIN; }
  virtual int renderOrderPriority() const { return INT_MIN; }

  void OnEnable() override;
  void OnDisable() override;
};

class GraphicRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;
  // For an overlay canvas its sorting order and its root's render order.
  int sortOrderPriority() const override;
  int renderOrderPriority() const override;
  Canvas* canvas() const;
};

}  // namespace engine
