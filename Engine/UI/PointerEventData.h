#pragma once
// What the event system tells pointer handlers: where the pointer is and what it pressed, entered and
// drags. Positions are screen pixels, origin bottom left. Pointer ids: fingers 0, 1, ...; the mouse -1.
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace engine {

class BaseRaycaster;
class Camera;

struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<BaseRaycaster> module;
  float distance = 0;
  int index = 0;  // its place in its raycaster's results
  int depth = 0;
  int sortingLayer = 0;
  int sortingOrder = 0;
  Vector3 worldPosition;
  Vector3 worldNormal;
  Vector2 screenPosition;
  int displayIndex = 0;

  bool isValid() const;
};

class PointerEventData {
 public:
  enum class InputButton { Left = 0, Right = 1, Middle = 2 };

  int pointerId = 0;
  InputButton button = InputButton::Left;
  Vector2 position;
  Vector2 delta;  // since the previous event of this pointer
  Vector2 pressPosition;
  int clickCount = 0;
  float clickTime = 0;  // unscaled time of the last press
  bool eligibleForClick = false;
  bool dragging = false;
  bool useDragThreshold = true;

  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;     // what took the press (down handler, else click handler)
  Ref<GameObject> lastPress;
  Ref<GameObject> rawPointerPress;  // what was under the pointer at the press
  Ref<GameObject> pointerClick;
  Ref<GameObject> pointerDrag;
  std::vector<Ref<GameObject>> hovered;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  bool used() const { return _used; }
  void Use() { _used = true; }
  void Reset() { _used = false; }

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
  // The cameras of the raycasters that found the entered and the pressed objects (null for overlays).
  Camera* enterEventCamera() const;
  Camera* pressEventCamera() const;

 private:
  bool _used = false;
};

}  // namespace engine
