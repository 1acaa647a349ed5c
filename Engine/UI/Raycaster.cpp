/*
 * Turns a pointer position into a list of hit graphics for the event system. Raycasters join the
 * event system when enabled and leave it when disabled. A graphic raycast first rejects points
 * that cannot reach the canvas at all, then gathers the graphics whose padded rectangle and own
 * test both accept the point, sorts them by depth and appends them to the shared list.
 */
#include "Engine/UI/Raycaster.h"

#include <algorithm>

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace engine {

void BaseRaycaster::OnEnable() { World::Current().Service<EventSystem>().AddRaycaster(this); }

void BaseRaycaster::OnDisable() {
  // This lookup may yield null, in which case there is nothing to leave.
  if (auto* es = World::Current().FindService<EventSystem>()) es->RemoveRaycaster(this);
}

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

Camera* GraphicRaycaster::eventCamera() const {
  Canvas* c = canvas();
  if (!c || c->isOverlay()) return nullptr;
  Camera* cam = c->rootCanvas()->worldCamera();
  return cam ? cam : Camera::main();
}

int GraphicRaycaster::sortOrderPriority() const {
  Canvas* c = canvas();
  // INT_MIN ranks canvases that are not overlays behind the overlays, since higher goes first.
  return c && c->isOverlay() ? c->sortingOrder() : INT_MIN;
}

int GraphicRaycaster::renderOrderPriority() const {
  Canvas* c = canvas();
  return c && c->isOverlay() ? c->rootCanvas()->renderOrder() : INT_MIN;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  Canvas* c = canvas();
  if (!c || !c->isActiveAndEnabled()) return;
  const Vector2 p = eventData.position;
  Camera* cam = eventCamera();
  if (!cam) {
    if (!c->isOverlay()) return;  // a world-space canvas with no camera to see it
    const Vector2 size = c->renderingDisplaySize();
    if (p.x < 0 || p.y < 0 || p.x >= size.x || p.y >= size.y) return;
  }
  std::vector<Graphic*> hits;
  for (Graphic* g : GraphicRegistry::GetRaycastableGraphicsForCanvas(c)) {
    if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), p, cam, g->raycastPadding())) continue;
    if (!g->Raycast(p, cam)) continue;
    hits.push_back(g);
  }
  // The stable sort keeps graphics of equal depth in the order the registry gave them.
  std::stable_sort(hits.begin(), hits.end(),
                   [](const Graphic* a, const Graphic* b) { return a->depth() > b->depth(); });
  const Ray ray = RectTransformUtility::ScreenPointToRay(cam, p);
  // The list may already hold other raycasters' hits. With 3 entries present, this canvas's first
  // hit still gets index 0.
  const int first = static_cast<int>(results.size());
  for (Graphic* g : hits) {
    RaycastResult r;
    Vector3 world = g->transform()->position();
    // For an overlay, the reported world point stays the graphic's own position.
    if (cam) RectTransformUtility::ScreenPointToWorldPointInRectangle(g->rectTransform(), p, cam, world);
    r.gameObject = g->gameObject();
    r.module = static_cast<BaseRaycaster*>(this);
    r.distance = cam ? Vector3::Distance(ray.origin, world) : 0.0f;
    r.index = static_cast<int>(results.size()) - first;
    r.depth = g->depth();
    r.sortingLayer = c->sortingLayerID();
    r.sortingOrder = c->sortingOrder();
    r.worldPosition = world;
    r.worldNormal = -g->transform()->forward();
    r.screenPosition = p;
    r.displayIndex = c->targetDisplay();
    results.push_back(r);
  }
}

}  // namespace engine
