/*
 * Looks up the raycaster behind a result at each call, so a reference that yields none gives a
 * null camera instead of a stale one.
 */
#include "Engine/UI/PointerEventData.h"

#include "Engine/UI/Raycaster.h"

namespace engine {

bool RaycastResult::isValid() const { return gameObject.IsAlive() && module.IsAlive(); }

Camera* PointerEventData::enterEventCamera() const {
  BaseRaycaster* m = pointerCurrentRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

Camera* PointerEventData::pressEventCamera() const {
  BaseRaycaster* m = pointerPressRaycast.module.Get();
  return m ? m->eventCamera() : nullptr;
}

}  // namespace engine
