/*
 * Hides the piles whose position lies inside the collider's bounds and shows them again once they
 * leave or the area is disabled. Areas may overlap, so each keeps its own _hidden set and Release
 * consults the others.
 */
#include "ZorrelCommons/Runtime/Stacking/AreaHideStack.h"

#include <vector>

#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Stacking {

using engine::Ref;
using ZorrelCore::DependencyManagement::Locator;

engine::Collider* AreaHideStack::Area() {
  if (engine::Collider* area = _area.Get()) return area;
  _area = Ref<engine::Collider>(GetComponent<engine::Collider>());
  return _area.Get();
}

// The caller has already dropped the pile from its own set. A pile inside two areas stays hidden
// until the second lets go too.
void AreaHideStack::Release(ModelStack* pile) {
  for (AreaHideStack* other : Locator::Filter<AreaHideStack>())
    if (other != this && other->Holds(pile)) return;
  pile->SetHidden(false);
}

void AreaHideStack::OnEnable() { Locator::Filter<AreaHideStack>().Add(this); }

void AreaHideStack::OnDisable() {
  Locator::Filter<AreaHideStack>().Remove(this);
  // Copied so that _hidden is already empty while the piles are released.
  const std::vector<Ref<ModelStack>> hidden(_hidden.begin(), _hidden.end());
  _hidden.clear();
  for (const Ref<ModelStack>& pile : hidden)
    if (ModelStack* p = pile.Get()) Release(p);
}

void AreaHideStack::Update() {
  engine::Collider* area = Area();
  if (!area) return;
  const engine::Bounds bounds = area->bounds();
  for (ModelStack* pile : Locator::Filter<ModelStack>()) {
    const Ref<ModelStack> ref(pile);
    if (bounds.Contains(pile->transform()->position())) {
      // The insert succeeds only on entry, so a pile that stays inside is not hidden anew each
      // frame.
      if (_hidden.insert(ref).second) pile->SetHidden(true);
    } else if (_hidden.erase(ref) > 0) {
      Release(pile);
    }
  }
}

}  // namespace ZorrelCommons::Runtime::Stacking
