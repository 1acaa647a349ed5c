/*
 * Finds, places and orders canvases. Each canvas joins the world's CanvasRegistry while enabled,
 * and the registry's AfterLate hook runs the scalers and then fits the root rectangles. Root and
 * sorting canvases are found by walking up the parents on every call, with nothing cached, so
 * reparenting or disabling a canvas counts from the next query.
 */
#include "Engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

// ---- Canvas ----

void Canvas::Awake() { EnsureRectTransform(gameObject()); }

void Canvas::OnEnable() {
  World::Current().Service<CanvasRegistry>().Add(this);
  // Fits the rectangle at once instead of leaving it unsized until the next AfterLate phase.
  if (isRootCanvas()) UpdateRootRect();
}

void Canvas::OnDisable() {
  // Uses FindService so that disabling a canvas does not create a registry just to leave it.
  if (auto* registry = World::Current().FindService<CanvasRegistry>()) registry->Remove(this);
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

// Only enabled canvases above count, so a nested canvas becomes a root when those are disabled.
// Its own enabled state plays no part.
bool Canvas::isRootCanvas() const {
  for (Transform* t = transform()->parent(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (Transform* t = transform()->parent(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->enabled()) root = c;
  return const_cast<Canvas*>(root);
}

// Stops at the nearest match, unlike rootCanvas. This canvas is considered even when disabled, so
// its sorting values can still be read.
Canvas* Canvas::sortingCanvas() const {
  for (Transform* t = transform(); t; t = t->parent())
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if ((c == this || c->enabled()) && (c->_overrideSorting || c->isRootCanvas())) return c;
  return const_cast<Canvas*>(this);
}

float Canvas::scaleFactor() const { return rootCanvas()->_scaleFactor; }
int Canvas::sortingOrder() const { return sortingCanvas()->_sortingOrder; }
int Canvas::sortingLayerID() const { return sortingCanvas()->_sortingLayerID; }

int Canvas::renderOrder() const {
  auto* registry = World::Current().FindService<CanvasRegistry>();
  if (!registry) return -1;
  const std::vector<Canvas*> roots = registry->RootCanvasesInRenderOrder();
  auto it = std::find(roots.begin(), roots.end(), this);
  return it == roots.end() ? -1 : static_cast<int>(it - roots.begin());
}

Camera* Canvas::worldCamera() const { return _worldCamera.Get(); }
void Canvas::SetWorldCamera(Camera* camera) { _worldCamera = camera; }

Vector2 Canvas::renderingDisplaySize() const {
  const int display = rootCanvas()->_targetDisplay;
  if (display > 0) {
    const std::vector<Display> displays = Display::displays();
    // A display that is not connected falls through to the main screen size.
    if (display < static_cast<int>(displays.size()))
      return {static_cast<float>(displays[static_cast<size_t>(display)].renderingWidth),
              static_cast<float>(displays[static_cast<size_t>(display)].renderingHeight)};
  }
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::UpdateRootRect() {
  if (_renderMode == RenderMode::WorldSpace) return;
  RectTransform* rt = rectTransform();
  if (!rt) return;
  const Vector2 size = renderingDisplaySize();
  // Zero, negative, NaN and infinite factors hide the canvas through scale 0; the size is then
  // left undivided, which avoids dividing by zero.
  const bool visible = _scaleFactor > 0 && std::isfinite(_scaleFactor);
  const float scale = visible ? _scaleFactor : 0.0f;
  // A 1920 by 1080 screen with factor 2 gives a 960 by 540 rectangle scaled by 2 and centred at
  // (960, 540).
  const Vector2 sizeDelta = visible ? size / scale : size;
  // The pivot has to be the middle for the position set below to centre the rectangle. Each setter
  // is called only when its value differs.
  if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
  if (rt->sizeDelta() != sizeDelta) rt->SetSizeDelta(sizeDelta);
  if (rt->localScale() != Vector3(scale, scale, scale)) rt->SetLocalScale({scale, scale, scale});
  if (rt->rotation() != Quaternion::identity) rt->SetRotation(Quaternion::identity);
  const Vector3 centre(size.x * 0.5f, size.y * 0.5f, 0);
  if (rt->position() != centre) rt->SetPosition(centre);
}

void Canvas::ForceUpdateCanvases() {
  World& world = World::Current();
  // Root rectangles come first, so that layout works with their new sizes.
  if (auto* registry = world.FindService<CanvasRegistry>()) registry->UpdateRootRects();
  if (auto* layout = world.FindService<LayoutSystem>()) layout->Rebuild();
}

// ---- CanvasRegistry ----

CanvasRegistry::CanvasRegistry(World& world) : _world(world) {
  _hook = world.AddHook(LoopPhase::AfterLate, [this] { UpdateRootRects(); }, 0);
}

CanvasRegistry::~CanvasRegistry() { _world.RemoveHook(_hook); }

void CanvasRegistry::Add(Canvas* canvas) {
  // Prevents duplicates and moves a re-enabled canvas to the end; its new sequence number puts it
  // on top of others with the same sortingOrder.
  Remove(canvas);
  canvas->_enableSequence = ++_sequence;
  _canvases.emplace_back(canvas);
}

void CanvasRegistry::Remove(Canvas* canvas) {
  // Also sweeps out references to canvases that no longer exist.
  std::erase_if(_canvases, [canvas](const Ref<Canvas>& c) { return !c.IsAlive() || c.Get() == canvas; });
}

std::vector<Canvas*> CanvasRegistry::canvases() const {
  std::vector<Canvas*> out;
  for (const Ref<Canvas>& r : _canvases)
    if (Canvas* c = r.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

std::vector<Canvas*> CanvasRegistry::RootCanvasesInRenderOrder() const {
  std::vector<Canvas*> roots;
  for (Canvas* c : canvases())
    if (c->isRootCanvas()) roots.push_back(c);
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    if (a->_sortingOrder != b->_sortingOrder) return a->_sortingOrder < b->_sortingOrder;
    return a->_enableSequence < b->_enableSequence;
  });
  return roots;
}

void CanvasRegistry::UpdateRootRects() {
  // Loops over a copy, so a scaler that enables or disables a canvas does not disturb the
  // iteration.
  for (Canvas* c : canvases()) {
    if (!c->isRootCanvas()) continue;
    // Scalers run before the rectangle is fitted, so a scale factor they set takes effect in the
    // same update.
    for (CanvasScaler* s : c->GetComponents<CanvasScaler>())
      if (s->isActiveAndEnabled()) s->Handle();
    c->UpdateRootRect();
  }
}

}  // namespace engine
