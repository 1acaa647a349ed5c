#pragma once
// The interfaces the event system calls. A component implements the ones it wants; the event system
// finds the first object, from the one under the pointer up through its parents, that has an active
// and enabled component with the interface, and calls every such component on that object.
// The event system never passes null; a handler called by hand may be (Joystick::OnPointerUp(nullptr)
// releases the joystick).
#include "Engine/Math/Vector2.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

class Camera;

class IEventSystemHandler {
 public:
  virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerEnter(PointerEventData* eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerExit(PointerEventData* eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerDown(PointerEventData* eventData) = 0;
};
class IPointerUpHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerUp(PointerEventData* eventData) = 0;
};
class IPointerClickHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerClick(PointerEventData* eventData) = 0;
};
// Sent to every hovered object when the pointer moves over it.
class IPointerMoveHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnPointerMove(PointerEventData* eventData) = 0;
};
// At the press, to the object that would be dragged (a scroll view stops its motion there).
class IInitializePotentialDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnInitializePotentialDrag(PointerEventData* eventData) = 0;
};
class IBeginDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnBeginDrag(PointerEventData* eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnDrag(PointerEventData* eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
 public:
  virtual void OnEndDrag(PointerEventData* eventData) = 0;
};

// Asked by Graphic::Raycast for each component on the graphic's object and its parents: false stops
// the graphic from being hit at that point (a canvas group not blocking raycasts, a mask).
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
