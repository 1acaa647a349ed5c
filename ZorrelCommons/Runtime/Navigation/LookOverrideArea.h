#pragma once
// LookOverrideArea: while a walk component's visual model stands inside this object's collider, the
// model turns toward lookTarget instead of the way it walks. A member of its set while enabled.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"

namespace ZorrelCommons::Runtime::Navigation {

class LookOverrideArea : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> lookTarget;

  template <class V>
  void Fields(V& v) {
    v("lookTarget", lookTarget);
  }

  // The collider on this object, looked up on first use.
  engine::Collider* Hitbox();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Collider> _hitbox;
};

}  // namespace ZorrelCommons::Runtime::Navigation
