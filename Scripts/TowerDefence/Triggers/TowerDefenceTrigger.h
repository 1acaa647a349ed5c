#pragma once
// The start-wave zone: standing in it starts the next tower-defence level. The fill, its haptics
// and the level start arrive with the zone's own behaviour; for now it is shown and hidden at once.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::TowerDefence::Triggers {

class TowerDefenceTrigger : public engine::Behaviour {
 public:
  // The zone is offered.
  bool IsActive() const { return _isActive; }
  // The object made by CreateRoot; none before.
  engine::Transform* Root() const { return _root.Get(); }

  // Its regular scale is the one it has now; it starts offered.
  void Construct();
  // A new root object "Tower Defence Trigger Root" becomes the zone's parent.
  void CreateRoot();

  void EnableTrigger();
  void DisableTrigger();
  void EnableTriggerImmediate();
  void DisableTriggerImmediate();

  template <class V>
  void Fields(V&) {}

 private:
  engine::Ref<engine::Transform> _root;
  engine::Vector3 _regularScale = engine::Vector3::one;
  bool _isActive = false;
};

}  // namespace Scripts::TowerDefence::Triggers
