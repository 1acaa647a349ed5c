/*
 * Plays pointer input into the UI of the current world. The point-based calls feed the event
 * system, so a drag or release needs an earlier press with the same pointer id, whereas Click
 * builds its own event data and calls the button directly.
 */
#include "Engine/UI/UiDriver.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace engine {

bool UiDriver::Click(Button* button) {
  if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
  PointerEventData data;
  data.pointerId = 0;
  data.position = ScreenCenterOf(button->rectTransform());
  data.pressPosition = data.position;
  data.clickCount = 1;
  button->OnPointerClick(&data);
  return true;
}

void UiDriver::Press(Vector2 screenPoint, int pointerId) { EventSystem::current().PointerDown(pointerId, screenPoint); }
void UiDriver::Drag(Vector2 screenPoint, int pointerId) { EventSystem::current().PointerMove(pointerId, screenPoint); }
void UiDriver::Release(Vector2 screenPoint, int pointerId) { EventSystem::current().PointerUp(pointerId, screenPoint); }

void UiDriver::Release(int pointerId) {
  EventSystem& es = EventSystem::current();
  // An id without pointer data releases nothing.
  if (const PointerEventData* p = es.pointer(pointerId)) es.PointerUp(pointerId, p->position);
}

void UiDriver::Tap(Vector2 screenPoint, int pointerId) {
  Press(screenPoint, pointerId);
  Release(screenPoint, pointerId);
}

void UiDriver::Swipe(Vector2 from, Vector2 to, int steps, int pointerId) {
  Press(from, pointerId);
  // With no steps the loop would be skipped and the finger would be released at the far end
  // without a move.
  if (steps < 1) steps = 1;
  // Counting starts at 1 because the press already covered the start; five steps go to 0.2, 0.4
  // and so on up to 1, the end point itself.
  for (int i = 1; i <= steps; ++i)
    Drag(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / static_cast<float>(steps)), pointerId);
  Release(to, pointerId);
}

Vector2 UiDriver::ScreenCenterOf(const RectTransform* rect) {
  if (!rect) return {};
  // Root rectangles are brought up to date first, since the centre read below depends on them.
  if (auto* canvases = World::Current().FindService<CanvasRegistry>()) canvases->UpdateRootRects();
  const Camera* cam = nullptr;
  // An overlay canvas, or none, leaves the camera null. Other canvases use the root canvas's
  // camera, then the main one.
  if (Canvas* c = rect->gameObject()->GetComponentInParent<Canvas>(); c && !c->isOverlay()) {
    cam = c->rootCanvas()->worldCamera();
    if (!cam) cam = Camera::main();
  }
  return RectTransformUtility::WorldToScreenPoint(cam, rect->TransformPoint(Vector3(rect->rect().center().x,
                                                                                    rect->rect().center().y, 0)));
}

GameObject* UiDriver::HitAt(Vector2 screenPoint) { return EventSystem::current().HitAt(screenPoint); }

}  // namespace engine
