/*
 * Lists this sphere in the locator's shared ClothEffector filter while enabled; listeners of that
 * filter then ask it for its collider.
 */
#include "ZorrelCommons/Runtime/Cloth/ClothEffector.h"

#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Cloth {

using ZorrelCore::DependencyManagement::Locator;

engine::SphereCollider* ClothEffector::Collider() {
  // A null from the cached reference leads to a fresh lookup, so a missing collider is searched
  // for on each call.
  if (engine::SphereCollider* collider = _collider.Get()) return collider;
  _collider = engine::Ref<engine::SphereCollider>(GetComponent<engine::SphereCollider>());
  return _collider.Get();
}

void ClothEffector::OnEnable() { Locator::Filter<ClothEffector>().Add(this); }

void ClothEffector::OnDisable() { Locator::Filter<ClothEffector>().Remove(this); }

}  // namespace ZorrelCommons::Runtime::Cloth
