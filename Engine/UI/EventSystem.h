#pragma once
// EventSystem: routes pointers to the UI. One per world (World::Service<EventSystem>(), made when the
// first raycaster is enabled).
//
// Pointers come in through PointerDown/PointerMove/PointerUp and are handled at once: the input
// module feeds the frame's touches (finger ids 0..) and the mouse's left button (pointer -1) in the
// Input phase; tests and the UiDriver call them directly. The UI knows nothing of where they came from.
//
// What a pointer hits: every enabled raycaster's results, sorted: between raycasters by
// sortOrderPriority, then renderOrderPriority (for overlay canvases: sorting order, then render
// order), then by sorting layer, sorting order, depth (later in the hierarchy on top), distance, and
// each raycaster's own order. The first result is the object under the pointer; a CanvasGroup that
// does not block raycasts lets the pointer through to what lies behind, while an interactable-off
// group's button still takes the hit (and ignores it), as does any raycast-target graphic on top,
// such as a full-screen blocking image.
//
// Events (handlers in EventInterfaces.h), the way the common UI event systems send them:
//   down   IPointerDownHandler on the hit object or its nearest parent that has one; the object that
//          takes the press is that one, else the nearest IPointerClickHandler; the nearest
//          IDragHandler becomes the drag target and gets IInitializePotentialDragHandler.
//   move   enter/exit for the objects whose hover state changed (parents included, the common parent
//          stays entered); IPointerMoveHandler to the hovered objects; once the pointer has moved
//          pixelDragThreshold (10) pixels from the press point, IBeginDragHandler, then IDragHandler on
//          every move (the press target, when it is not the drag target, gets its pointer up then and
//          no click).
//   up     IPointerUpHandler on the press target; IPointerClickHandler when the release is over the
//          same click handler that was pressed; IEndDragHandler after a drag. A finger then exits all
//          it hovered; the mouse keeps hovering.
#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

class BaseRaycaster;

class EventSystem : public WorldService {
 public:
  static constexpr int kMousePointerId = -1;

  explicit EventSystem(World& world);
  static EventSystem& current() { return World::Current().Service<EventSystem>(); }

  int pixelDragThreshold = 10;

  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);
  // The first hit at a screen point (null when nothing).
  GameObject* HitAt(Vector2 screenPoint);
  // Whether the pointer (a finger id, or -1 for the mouse) is over a UI object.
  bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
  // The pointer's state, null when it is not known (a finger that is not down).
  const PointerEventData* pointer(int pointerId) const;

  void PointerDown(int pointerId, Vector2 position);
  void PointerMove(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position);

  std::vector<BaseRaycaster*> raycasters() const;

 private:
  friend class BaseRaycaster;
  void AddRaycaster(BaseRaycaster* r);
  void RemoveRaycaster(BaseRaycaster* r);
  PointerEventData& Pointer(int pointerId, Vector2 position);
  void UpdateRaycast(PointerEventData& p);
  void HandleEnterExit(PointerEventData& p, GameObject* newEnter);
  void ProcessDrag(PointerEventData& p);

  World& _world;
  std::vector<Ref<BaseRaycaster>> _raycasters;
  std::map<int, std::unique_ptr<PointerEventData>> _pointers;
  std::map<int, bool> _pressed;
};

// Finding and calling handlers.
namespace ExecuteEvents {

// A component counts when it is a Behaviour that is active and enabled, or another component on an
// active object.
bool IsActiveHandler(const Component* c);

template <class Handler>
bool CanHandle(const GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  for (const auto& c : go->components())
    if (dynamic_cast<Handler*>(c.get()) && IsActiveHandler(c.get())) return true;
  return false;
}

// The object itself or its nearest parent that can handle the event; null when none.
template <class Handler>
GameObject* GetEventHandler(GameObject* root) {
  for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
    if (CanHandle<Handler>(t->gameObject())) return t->gameObject();
  return nullptr;
}

// Calls fn(handler) on every active handler component of go; true when there was one.
template <class Handler, class F>
bool Execute(GameObject* go, F&& fn) {
  if (!go || !go->activeInHierarchy()) return false;
  std::vector<Ref<Component>> targets;
  for (const auto& c : go->components())
    if (dynamic_cast<Handler*>(c.get()) && IsActiveHandler(c.get())) targets.emplace_back(c.get());
  bool any = false;
  for (const Ref<Component>& r : targets) {
    Component* c = r.Get();
    if (!c || !IsActiveHandler(c)) continue;  // an earlier handler may have switched it off
    fn(*dynamic_cast<Handler*>(c));
    any = true;
  }
  return any;
}

// Executes on the nearest object (the root or a parent) that handles the event; returns it.
template <class Handler, class F>
GameObject* ExecuteHierarchy(GameObject* root, F&& fn) {
  GameObject* target = GetEventHandler<Handler>(root);
  if (target) Execute<Handler>(target, fn);
  return target;
}

}  // namespace ExecuteEvents

}  // namespace engine
