#pragma once
// AreaHideStack: hides the piles that stand inside the world bounds of the collider on this object
// and shows them again when they leave. A pile inside several areas stays hidden until it has left
// all of them; disabling an area shows the piles that only it was hiding.
#include <unordered_set>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"

namespace ZorrelCommons::Runtime::Stacking {

class ModelStack;

class AreaHideStack : public engine::Behaviour {
 public:
  const std::unordered_set<engine::Ref<ModelStack>>& Hidden() const { return _hidden; }
  bool Holds(ModelStack* pile) const { return _hidden.contains(engine::Ref<ModelStack>(pile)); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  engine::Collider* Area();
  // Shows the pile unless another enabled area still holds it.
  void Release(ModelStack* pile);

  engine::Ref<engine::Collider> _area;
  std::unordered_set<engine::Ref<ModelStack>> _hidden;
};

}  // namespace ZorrelCommons::Runtime::Stacking
