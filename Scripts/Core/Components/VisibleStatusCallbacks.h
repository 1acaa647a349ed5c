#pragma once
// Reports when its object comes on screen or goes off it, as seen by the game's camera. The position
// is projected only every _checkForVisibleCooldown seconds (0: every frame).
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Fwd.h"
#include "Scripts/Core/Fwd.h"

namespace Scripts::Core::Components {

class VisibleStatusCallbacks : public engine::Behaviour {
 public:
  // Takes the camera and its token from the service (the service itself lives for the whole
  // application; the camera may not), and the status as it is now.
  void Construct(Services::CameraService::CameraService& cameraService);

  // False once the camera is gone; otherwise whether the position falls strictly inside the
  // viewport and in front of the camera.
  bool GetVisibleStatus() const;
  bool LastVisibleStatus() const { return _lastVisibleActive; }

  engine::Event<> BecameVisible;
  engine::Event<> BecameInvisible;

  void Update() override;

  template <class V>
  void Fields(V& v) {
    v("_checkForVisibleCooldown", _checkForVisibleCooldown);
  }

 private:
  float _checkForVisibleCooldown = 0.1f;
  engine::Ref<engine::Camera> _camera;
  engine::CancellationToken _cancellationToken;
  bool _lastVisibleActive = false;
  float _elapsedTime = 0;
};

}  // namespace Scripts::Core::Components
