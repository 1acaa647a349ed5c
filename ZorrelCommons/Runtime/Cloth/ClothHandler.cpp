/*
 * Listens to the shared set of cloth effectors and turns each list it is given into sphere pairs
 * for the cloth on its own object.
 */
#include "ZorrelCommons/Runtime/Cloth/ClothHandler.h"

#include "ZorrelCommons/Runtime/Cloth/ClothEffector.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Cloth {

using ZorrelCore::DependencyManagement::Locator;

engine::Cloth* ClothHandler::Target() {
  if (engine::Cloth* cloth = _cloth.Get()) return cloth;
  _cloth = engine::Ref<engine::Cloth>(GetComponent<engine::Cloth>());
  return _cloth.Get();
}

// Bound to Awake and OnDestroy rather than to enabling, so a disabled handler still follows the
// set.
void ClothHandler::Awake() { Locator::Filter<ClothEffector>().AddListener(this, &ClothHandler::OnEffectors); }

void ClothHandler::OnDestroy() { Locator::Filter<ClothEffector>().RemoveListener(this, &ClothHandler::OnEffectors); }

void ClothHandler::OnEffectors(const std::vector<ClothEffector*>& effectors) {
  engine::Cloth* cloth = Target();
  if (!cloth) return;
  std::vector<engine::ClothSphereColliderPair> pairs;
  pairs.reserve(effectors.size());
  for (ClothEffector* effector : effectors) pairs.emplace_back(effector->Collider());
  // The list is built anew for each change, so a disabled effector drops out without being tracked
  // here.
  cloth->SetSphereColliders(std::move(pairs));
}

}  // namespace ZorrelCommons::Runtime::Cloth
