/*
 * Turns pointer positions into handler calls. Each press, move or release updates the pointer's
 * stored record, raycasts through the enabled raycasters and takes the first sorted result as the
 * object under the pointer; presses and moves then settle hover, and moves also drive dragging.
 * Records live in _pointers by id and outlast a release, while _pressed tells whether the pointer
 * is down. Handlers run in the middle of these steps and can change or destroy objects, so targets
 * are held as Ref and the order in which state is written matters.
 */
#include "Engine/UI/EventSystem.h"

#include <algorithm>

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Raycaster.h"

namespace engine {

namespace ExecuteEvents {
bool IsActiveHandler(const Component* c) {
  if (!c || c->IsDestroying() || !c->gameObject()->activeInHierarchy()) return false;
  if (auto* b = dynamic_cast<const Behaviour*>(c)) return b->isActiveAndEnabled();
  return true;
}
}  // namespace ExecuteEvents

namespace {
constexpr float kDoubleClickTime = 0.3f;

// The nearest shared ancestor, counting the objects themselves: when b lies below a, the result is
// a. Null when either is null or they sit in separate trees.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t1 = a->transform(); t1; t1 = t1->parent())
    for (Transform* t2 = b->transform(); t2; t2 = t2->parent())
      if (t1 == t2) return t1->gameObject();
  return nullptr;
}

// Higher first for the priorities, layers, orders and depth; nearer first; then each raycaster's order.
bool Before(const RaycastResult& a, const RaycastResult& b) {
  BaseRaycaster* ma = a.module.Get();
  BaseRaycaster* mb = b.module.Get();
  // Raycasters are compared only when the results come from two different live ones; results of
  // the same raycaster go straight to layer, order and depth.
  if (ma != mb && ma && mb) {
    Camera* ca = ma->eventCamera();
    Camera* cb = mb->eventCamera();
    // Camera depth outranks both priorities, but only when each raycaster has a camera; otherwise
    // the priorities decide.
    if (ca && cb && ca != cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
    if (ma->sortOrderPriority() != mb->sortOrderPriority()) return ma->sortOrderPriority() > mb->sortOrderPriority();
    if (ma->renderOrderPriority() != mb->renderOrderPriority())
      return ma->renderOrderPriority() > mb->renderOrderPriority();
  }
  if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  if (a.depth != b.depth) return a.depth > b.depth;
  if (a.distance != b.distance) return a.distance < b.distance;
  return a.index < b.index;
}
}  // namespace

EventSystem::EventSystem(World& world) : _world(world) {}

void EventSystem::AddRaycaster(BaseRaycaster* r) {
  // Removing first keeps a single entry per raycaster, puts a re-added one last and drops dead
  // references.
  RemoveRaycaster(r);
  _raycasters.emplace_back(r);
}

void EventSystem::RemoveRaycaster(BaseRaycaster* r) {
  std::erase_if(_raycasters, [r](const Ref<BaseRaycaster>& x) { return !x.IsAlive() || x.Get() == r; });
}

std::vector<BaseRaycaster*> EventSystem::raycasters() const {
  std::vector<BaseRaycaster*> out;
  for (const Ref<BaseRaycaster>& r : _raycasters)
    if (BaseRaycaster* b = r.Get(); b && b->isActiveAndEnabled()) out.push_back(b);
  return out;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  results.clear();
  if (auto* canvases = _world.FindService<CanvasRegistry>()) canvases->UpdateRootRects();
  for (BaseRaycaster* r : raycasters()) r->Raycast(eventData, results);
  // Stable, so results that tie on everything keep the order in which their raycasters were added.
  std::stable_sort(results.begin(), results.end(), Before);
}

GameObject* EventSystem::HitAt(Vector2 screenPoint) {
  // A throwaway pointer: the query leaves hover and press state alone and sends no events.
  PointerEventData probe;
  probe.position = screenPoint;
  std::vector<RaycastResult> results;
  RaycastAll(probe, results);
  return results.empty() ? nullptr : results.front().gameObject.Get();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
  const PointerEventData* p = pointer(pointerId);
  return p && p->pointerEnter.IsAlive();
}

const PointerEventData* EventSystem::pointer(int pointerId) const {
  auto it = _pointers.find(pointerId);
  if (it == _pointers.end()) return nullptr;
  // A lifted finger still has a record, so it is hidden here. The mouse's record is returned once
  // it exists, pressed or not.
  if (pointerId >= 0) {
    auto pressed = _pressed.find(pointerId);
    if (pressed == _pressed.end() || !pressed->second) return nullptr;
  }
  return it->second.get();
}

PointerEventData& EventSystem::Pointer(int pointerId, Vector2 position) {
  // Made on first use and then kept, so lastPress and clickTime survive from one press to the
  // next. Starting at the given position gives a new pointer's first event a zero delta.
  std::unique_ptr<PointerEventData>& slot = _pointers[pointerId];
  if (!slot) {
    slot = std::make_unique<PointerEventData>();
    slot->pointerId = pointerId;
    slot->position = position;
  }
  return *slot;
}

void EventSystem::UpdateRaycast(PointerEventData& p) {
  std::vector<RaycastResult> results;
  RaycastAll(p, results);
  p.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
}

void EventSystem::HandleEnterExit(PointerEventData& p, GameObject* newEnter) {
  auto exit = [&p](GameObject* go) {
    ExecuteEvents::Execute<IPointerExitHandler>(go, [&p](IPointerExitHandler& h) { h.OnPointerExit(&p); });
  };
  if (!newEnter || !p.pointerEnter.IsAlive()) {
    // Without both a new object and a live old one there are no two paths to compare, so
    // everything still hovered is exited. The list is taken out first, so a handler that causes
    // another hover change does not alter the vector being looped over.
    std::vector<Ref<GameObject>> hovered = std::move(p.hovered);
    p.hovered.clear();
    for (const Ref<GameObject>& h : hovered) exit(h.Get());
    if (!newEnter) {
      p.pointerEnter = {};
      return;
    }
  }
  GameObject* oldEnter = p.pointerEnter.Get();
  if (oldEnter == newEnter) return;
  // Moving from Panel/A to Panel/B exits A and enters B, with Panel left entered. Moving from
  // Panel to its child A exits nothing, as Panel is itself the common root.
  GameObject* commonRoot = FindCommonRoot(oldEnter, newEnter);
  if (oldEnter) {
    for (Transform* t = oldEnter->transform(); t; t = t->parent()) {
      if (commonRoot && commonRoot->transform() == t) break;
      GameObject* go = t->gameObject();
      exit(go);
      std::erase_if(p.hovered, [go](const Ref<GameObject>& h) { return h.Get() == go; });
    }
  }
  p.pointerEnter = newEnter;
  // The whole chain is collected before the first call, so an enter handler that reparents an
  // object does not change who is entered.
  std::vector<GameObject*> entering;
  for (Transform* t = newEnter->transform(); t && t->gameObject() != commonRoot; t = t->parent())
    entering.push_back(t->gameObject());
  for (GameObject* go : entering) {
    ExecuteEvents::Execute<IPointerEnterHandler>(go, [&p](IPointerEnterHandler& h) { h.OnPointerEnter(&p); });
    p.hovered.emplace_back(go);
  }
}

void EventSystem::ProcessDrag(PointerEventData& p) {
  GameObject* drag = p.pointerDrag.Get();
  if (!drag || !_pressed[p.pointerId]) return;
  if (!p.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100,
    // which is not below 100, so the drag begins.
    if (p.useDragThreshold && (p.position - p.pressPosition).sqrMagnitude() < threshold * threshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&p](IBeginDragHandler& h) { h.OnBeginDrag(&p); });
    p.dragging = true;
  }
  // OnBeginDrag may have destroyed the target, so it is read again.
  drag = p.pointerDrag.Get();
  if (!drag) return;
  // Clearing pointerPress makes this pointer up go out once. Later moves of the drag enter here
  // again with a null press, which Execute ignores.
  if (GameObject* press = p.pointerPress.Get(); press != drag) {
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&p](IPointerUpHandler& h) { h.OnPointerUp(&p); });
    p.eligibleForClick = false;
    p.pointerPress = {};
    p.rawPointerPress = {};
  }
  ExecuteEvents::Execute<IDragHandler>(drag, [&p](IDragHandler& h) { h.OnDrag(&p); });
}

void EventSystem::PointerDown(int pointerId, Vector2 position) {
  // A second press without a release finishes the first one, so its target still gets its pointer
  // up and any drag its end.
  if (_pressed[pointerId]) PointerUp(pointerId, position);
  PointerEventData& p = Pointer(pointerId, position);
  p.delta = position - p.position;
  p.position = position;
  p.Reset();
  UpdateRaycast(p);
  GameObject* hit = p.pointerCurrentRaycast.gameObject.Get();
  HandleEnterExit(p, hit);

  p.eligibleForClick = true;
  // Zeroed only after the enter and exit calls, so the press itself starts with no movement.
  p.delta = {};
  p.dragging = false;
  p.useDragThreshold = true;
  p.pressPosition = position;
  p.pointerPressRaycast = p.pointerCurrentRaycast;
  _pressed[pointerId] = true;

  GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      hit, [&p](IPointerDownHandler& h) { h.OnPointerDown(&p); });
  GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  if (!pressed) pressed = click;
  const float now = _world.time().unscaledTime;
  // Presses on one target at 1.0, 1.2 and 1.4 seconds count 1, 2 and 3, since each is measured
  // from the one before. A longer gap, another target or no target starts again at 1.
  if (pressed && p.lastPress == pressed && now - p.clickTime < kDoubleClickTime) ++p.clickCount;
  else p.clickCount = 1;
  p.clickTime = now;
  p.pointerPress = pressed;
  p.lastPress = pressed;
  p.rawPointerPress = hit;
  p.pointerClick = click;
  p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
  // Sent once the press state is complete. A handler that clears useDragThreshold here makes the
  // drag begin on the next move, whatever its distance; the flag is set again at the next press.
  if (GameObject* drag = p.pointerDrag.Get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&p](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(&p); });
}

void EventSystem::PointerMove(int pointerId, Vector2 position) {
  if (pointerId >= 0 && !_pressed[pointerId]) return;  // a finger that is not touching
  PointerEventData& p = Pointer(pointerId, position);
  p.delta = position - p.position;
  p.position = position;
  p.Reset();
  UpdateRaycast(p);
  HandleEnterExit(p, p.pointerCurrentRaycast.gameObject.Get());
  if (p.IsPointerMoving()) {
    // Loops over a copy because a handler can change the hover list.
    std::vector<Ref<GameObject>> hovered = p.hovered;
    for (const Ref<GameObject>& h : hovered)
      ExecuteEvents::Execute<IPointerMoveHandler>(h.Get(), [&p](IPointerMoveHandler& m) { m.OnPointerMove(&p); });
  }
  ProcessDrag(p);
}

void EventSystem::PointerUp(int pointerId, Vector2 position) {
  if (!_pressed[pointerId]) {
    // A release without a press still updates the mouse's hover; for a finger it does nothing.
    if (pointerId == kMousePointerId) PointerMove(pointerId, position);
    return;
  }
  PointerEventData& p = Pointer(pointerId, position);
  // The last stretch counts as a move: with a drag target, a release 20 pixels from the press
  // begins the drag here and ends it below.
  if (position != p.position) PointerMove(pointerId, position);
  p.Reset();
  UpdateRaycast(p);
  GameObject* hit = p.pointerCurrentRaycast.gameObject.Get();

  ExecuteEvents::Execute<IPointerUpHandler>(p.pointerPress.Get(), [&p](IPointerUpHandler& h) { h.OnPointerUp(&p); });
  GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
  // A drag on the press target itself leaves eligibleForClick set, so releasing over the same
  // click handler sends both the click and the drag's end.
  if (click && p.pointerClick.Get() == click && p.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(click, [&p](IPointerClickHandler& h) { h.OnPointerClick(&p); });
  if (p.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(p.pointerDrag.Get(), [&p](IEndDragHandler& h) { h.OnEndDrag(&p); });

  // Cleared after the calls, so the handlers above still see the press and drag targets.
  p.eligibleForClick = false;
  p.pointerPress = {};
  p.rawPointerPress = {};
  p.pointerClick = {};
  p.pointerDrag = {};
  p.dragging = false;
  _pressed[pointerId] = false;
  // pointer() already returns null for this finger, so exit handlers must rely on the event data
  // passed to them.
  if (pointerId >= 0) HandleEnterExit(p, nullptr);
}

}  // namespace engine
