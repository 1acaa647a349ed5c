/*
 * Answers what a graphic inherits from its parents and lists the graphics of a canvas in hierarchy
 * order. Alpha, culling and hit filtering are worked out on each call by walking up from the
 * graphic. GetGraphicsForCanvas walks down instead, storing each active graphic's depth and its
 * renderer's cull flag on the way; the raycastable list is built from it because its filter reads
 * both.
 */
#include "Engine/UI/Graphic.h"

#include <algorithm>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  EnsureRectTransform(gameObject());
  gameObject()->GetOrAddComponent<CanvasRenderer>();
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
CanvasRenderer* Graphic::canvasRenderer() const { return GetComponent<CanvasRenderer>(); }

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) return c;
  return nullptr;
}

float Graphic::inheritedAlpha() const {
  float a = _color.a * CanvasGroup::InheritedAlpha(transform());
  if (CanvasRenderer* r = canvasRenderer()) a *= r->GetAlpha();
  return a;
}

bool Graphic::culled() const {
  const RectTransform* rt = rectTransform();
  if (!rt) return false;
  // Starts at the parent, so a mask on the graphic's own object does not cull it.
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    for (RectMask2D* mask : t->gameObject()->GetComponents<RectMask2D>()) {
      if (!mask->isActiveAndEnabled()) continue;
      const RectTransform* mrt = mask->rectTransform();
      if (!mrt) continue;
      Vector2 lo(Mathf::Infinity, Mathf::Infinity), hi(Mathf::NegativeInfinity, Mathf::NegativeInfinity);
      // The corners are boxed in the mask's space, so a rotated graphic may be kept when only its
      // box reaches the clip rectangle.
      for (const Vector3& c : rt->GetWorldCorners()) {
        const Vector3 p = mrt->InverseTransformPoint(c);
        lo = Vector2::Min(lo, {p.x, p.y});
        hi = Vector2::Max(hi, {p.x, p.y});
      }
      if (!mask->ClipRect().Overlaps(Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y))) return true;
    }
    // Checked after the masks, so one on the root canvas's own object still counts.
    bool stop = false;
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled() && c->isRootCanvas()) stop = true;
    if (stop) break;
  }
  return false;
}

// Asks the filters only; whether the point lies inside the graphic's rectangle is not tested here.
bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return false;
  bool ignoreParentGroups = false;
  for (Transform* t = transform(); t; t = t->parent()) {
    bool continueUp = true;
    for (const auto& comp : t->gameObject()->components()) {
      // Ends the walk after this object, whose remaining components are still asked.
      if (auto* c = dynamic_cast<Canvas*>(comp.get()); c && c->enabled() && c->overrideSorting()) continueUp = false;
      auto* filter = dynamic_cast<ICanvasRaycastFilter*>(comp.get());
      if (!filter) continue;
      if (auto* group = dynamic_cast<CanvasGroup*>(comp.get())) {
        if (!group->isActiveAndEnabled() || ignoreParentGroups) continue;
        // The group that sets this is still asked itself; groups met later are skipped, while
        // other filters go on counting.
        if (group->ignoreParentGroups()) ignoreParentGroups = true;
      }
      if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
    }
    if (!continueUp) break;
  }
  return true;
}

std::vector<Graphic*> GraphicRegistry::GetGraphicsForCanvas(const Canvas* canvas) {
  std::vector<Graphic*> out;
  if (!canvas) return out;
  // Numbering starts at the sorting canvas, so depths run on through nested canvases. With A, then
  // B in a nested canvas, then C, the depths are 0, 1 and 2, and asking for the nested canvas
  // returns B alone with depth 1.
  const Canvas* root = canvas->sortingCanvas();
  int depth = 0;
  auto visit = [&](auto&& self, const GameObject* go) -> void {
    if (!go->activeInHierarchy()) return;
    // The starting object is exempt, as it may override sorting itself.
    if (go != root->gameObject())
      for (Canvas* c : go->GetComponents<Canvas>())
        if (c->enabled() && c->overrideSorting()) return;  // sorts itself
    for (Graphic* g : go->GetComponents<Graphic>()) {
      if (!g->isActiveAndEnabled()) {
        g->_depth = -1;
        continue;
      }
      g->_depth = depth++;
      const bool culled = g->culled();
      if (CanvasRenderer* r = g->canvasRenderer()) r->SetCull(culled);
      if (g->canvas() == canvas) out.push_back(g);
    }
    for (Transform* child : go->transform()->children()) self(self, child->gameObject());
  };
  visit(visit, root->gameObject());
  return out;
}

std::vector<Graphic*> GraphicRegistry::GetRaycastableGraphicsForCanvas(const Canvas* canvas) {
  std::vector<Graphic*> out = GetGraphicsForCanvas(canvas);
  std::erase_if(out, [](const Graphic* g) {
    const CanvasRenderer* r = g->canvasRenderer();
    return !g->raycastTarget() || (r && r->cull()) || g->depth() < 0;
  });
  return out;
}

}  // namespace engine
