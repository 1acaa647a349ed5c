#pragma once
// ComponentCameraZoomArea: a region, the world bounds of the collider on its own object, in which a
// camera rig whose pivot stands there eases its zoom toward `zoom`. Counted while enabled.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Collider.h"

namespace ZorrelCommons::Runtime::Camera {

class ComponentCameraZoomArea : public engine::Behaviour {
 public:
  float zoom = 1;

  template <class V>
  void Fields(V& v) {
    v("zoom", zoom);
  }

  // Looked up on first use.
  engine::Collider* Hitbox();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Collider> _hitbox;
};

}  // namespace ZorrelCommons::Runtime::Camera
