/*
 * Lists the area in the locator's set from OnEnable to OnDisable and caches its collider; a lookup
 * that found none is repeated on the next call.
 */
#include "ZorrelCommons/Runtime/Navigation/LookOverrideArea.h"

#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Navigation {

using ZorrelCore::DependencyManagement::Locator;

engine::Collider* LookOverrideArea::Hitbox() {
  if (!_hitbox) _hitbox = GetComponent<engine::Collider>();
  return _hitbox.Get();
}

void LookOverrideArea::OnEnable() { Locator::Filter<LookOverrideArea>().Add(this); }

void LookOverrideArea::OnDisable() { Locator::Filter<LookOverrideArea>().Remove(this); }

}  // namespace ZorrelCommons::Runtime::Navigation
