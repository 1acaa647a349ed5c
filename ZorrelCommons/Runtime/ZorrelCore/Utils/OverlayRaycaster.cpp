/*
 * Turns a pointer position into a sorted list of hit graphics on one canvas. Raycast first maps
 * the pointer through RelativeMouseAtScaled, gives up if it lies on another display or outside the
 * viewport, then filters the registry's graphics and appends one result for each hit. The two
 * priority getters share the lazily cached canvas with Raycast. The scratch list is filled and
 * emptied within a single cast, so casts on one instance must not overlap.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/OverlayRaycaster.h"

#include <algorithm>
#include <climits>

#include "Engine/Rendering/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransformUtility.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

using engine::Vector2;
using engine::Vector3;

namespace {
// The root's render mode decides, so a canvas nested under an overlay root counts as overlay too.
// A null canvas gives false, which sends the priority getters to the base class.
bool IsScreenOverlay(const engine::Canvas* canvas) {
  return canvas && canvas->rootCanvas()->renderMode() == engine::RenderMode::ScreenSpaceOverlay;
}
}  // namespace

// Looks the component up again whenever the reference is empty, so a canvas added later is still
// found. The reference is mutable because the const priority getters fill it as well.
engine::Canvas* OverlayRaycaster::CachedCanvas() const {
  if (engine::Canvas* canvas = _canvas.Get()) return canvas;
  _canvas = GetComponent<engine::Canvas>();
  return _canvas.Get();
}

engine::Canvas* OverlayRaycaster::canvas() { return CachedCanvas(); }

int OverlayRaycaster::sortOrderPriority() const {
  const engine::Canvas* c = CachedCanvas();
  return IsScreenOverlay(c) ? c->sortingOrder() : BaseRaycaster::sortOrderPriority();
}

int OverlayRaycaster::renderOrderPriority() const {
  const engine::Canvas* c = CachedCanvas();
  return IsScreenOverlay(c) ? c->rootCanvas()->renderOrder() : BaseRaycaster::renderOrderPriority();
}

void OverlayRaycaster::SetRelativeMouseLookup(RelativeMouseLookup lookup) { _relativeMouseAt = std::move(lookup); }

// The z of the result is a display number, which Raycast compares with the canvas's target
// display. Zero as a whole means unknown, and Raycast then keeps the raw position.
Vector3 OverlayRaycaster::RelativeMouseAtScaled(Vector2 position, const RelativeMouseLookup& lookup) {
  auto ask = [&](Vector2 p) { return lookup ? lookup(Vector3{p.x, p.y, 0}) : Vector3::zero; };
  const engine::Display main = engine::Display::main();
  const auto renderingWidth = static_cast<float>(main.renderingWidth);
  const auto renderingHeight = static_cast<float>(main.renderingHeight);
  const auto nativeWidth = static_cast<float>(main.systemWidth);
  const auto nativeHeight = static_cast<float>(main.systemHeight);
  if (main.renderingWidth == main.systemWidth && main.renderingHeight == main.systemHeight) return ask(position);

  // In full screen at another aspect than the display's, the picture is letter-boxed.
  const float nativeAspect = nativeWidth / nativeHeight;
  Vector2 picture{renderingWidth, renderingHeight};
  Vector2 offset{0, 0};
  const bool fullScreen = engine::Screen::fullScreen();
  if (fullScreen) {
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    // The screen is narrower than the display, so the bars are at the sides. For example, 1440 x
    // 1080 on a 1920 x 1080 display gives picture.x = 1080 * 16/9 = 1920 and offset.x = (1920 -
    // 1440) / 2 = 240.
    if (nativeHeight * aspect < nativeWidth) {
      picture.x = renderingHeight * nativeAspect;
      offset.x = (picture.x - renderingWidth) * 0.5f;
    } else {
      picture.y = renderingWidth / nativeAspect;
      offset.y = (picture.y - renderingHeight) * 0.5f;
    }
  }

  const Vector2 far{picture.x - offset.x, picture.y - offset.y};
  // Positions count from the rendered area's corner, so the bars reach from -offset to far. With
  // the numbers above x runs from -240 to 1680, and only a point beyond that can be on another
  // display.
  if (position.x < -offset.x || position.x > far.x || position.y < -offset.y || position.y > far.y) {
    Vector2 native = position;
    if (fullScreen) {
      // Shifts the origin to the edge of the bars and scales to native pixels: x = 1800 becomes
      // (1800 + 240) * 1920 / 1920 = 2040, which is 120 past the native width.
      native.x = (native.x + offset.x) * nativeWidth / picture.x;
      native.y = (native.y + offset.y) * nativeHeight / picture.y;
    } else {
      native.x -= (renderingWidth - nativeWidth) * 0.5f;
      native.y -= (renderingHeight - nativeHeight) * 0.5f;
    }
    const Vector3 relative = ask(native);
    // An answer with display 0 is dropped here, and the unconverted position is returned for
    // display 0 instead.
    if (relative.z != 0) return relative;
  }
  return {position.x, position.y, 0};
}

void OverlayRaycaster::Raycast(const engine::PointerEventData& eventData, std::vector<engine::RaycastResult>& results) {
  engine::Canvas* c = CachedCanvas();
  if (!c || !c->enabled()) return;
  // Fetched on every cast: the registry's list also refreshes each graphic's depth and cull flag.
  const std::vector<engine::Graphic*> graphics = engine::GraphicRegistry::GetRaycastableGraphicsForCanvas(c);
  if (graphics.empty()) return;

  const int targetDisplay = c->targetDisplay();
  Vector2 position = eventData.position;
  const Vector3 mapped = RelativeMouseAtScaled(position, _relativeMouseAt);
  if (mapped != Vector3::zero) {
    // The cast to int drops any fraction of z before the comparison.
    if (static_cast<int>(mapped.z) != targetDisplay) return;
    position = {mapped.x, mapped.y};
  }

  auto width = static_cast<float>(engine::Screen::width());
  auto height = static_cast<float>(engine::Screen::height());
  // Screen's size is used for display 0 and for an index beyond the connected displays; the range
  // check also keeps the lookup in displays() within bounds.
  if (targetDisplay > 0 && targetDisplay < engine::Screen::displayCount()) {
    const engine::Display display = engine::Display::displays()[static_cast<size_t>(targetDisplay)];
    width = static_cast<float>(display.systemWidth);
    height = static_cast<float>(display.systemHeight);
  }
  const Vector2 viewport{position.x / width, position.y / height};
  if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return;

  for (engine::Graphic* g : graphics) {
    if (!g->raycastTarget() || g->culled() || g->depth() == -1) continue;
    // The null camera means the position is already in the overlay canvas's own screen space. The
    // cheaper rectangle test runs before the graphic's own Raycast, which has the last word.
    if (!engine::RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), position, nullptr, g->raycastPadding()))
      continue;
    if (!g->Raycast(position, nullptr)) continue;
    _sortedGraphics.push_back(g);
  }
  // A stable sort keeps graphics of equal depth in the registry's order, so their results do not
  // change places between casts.
  std::stable_sort(_sortedGraphics.begin(), _sortedGraphics.end(),
                   [](const engine::Graphic* a, const engine::Graphic* b) { return a->depth() > b->depth(); });

  for (engine::Graphic* g : _sortedGraphics) {
    engine::RaycastResult r;
    r.gameObject = g->gameObject();
    r.module = static_cast<engine::BaseRaycaster*>(this);
    r.distance = 0;
    r.screenPosition = position;
    r.displayIndex = targetDisplay;
    // Counts on from whatever the list already holds, so indices stay unique when the caller
    // passes in earlier results.
    r.index = static_cast<int>(results.size());
    r.depth = g->depth();
    r.sortingLayer = c->sortingLayerID();
    r.sortingOrder = c->sortingOrder();
    r.worldPosition = g->transform()->position();
    r.worldNormal = -g->transform()->forward();
    results.push_back(r);
  }
  _sortedGraphics.clear();
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
