#pragma once
// CameraState: a camera rig. Its transform is the pivot the camera looks at and its rotation the view
// direction (or the rotation it had when made, with fixedAngle). The camera stands Distance behind
// the pivot: distance x the display's height / width (farther back on a portrait screen) x Zoom,
// which the camera service eases toward the zoom of the area around the pivot.
//
// Focus and Forget act on the registered camera service and do nothing without one; a rig forgets
// itself when destroyed.
#include "Engine/Core/Component.h"
#include "Engine/Math/Quaternion.h"

namespace ZorrelCommons::Runtime::Camera {

class CameraState : public engine::Behaviour {
 public:
  float speed = 3;
  float distance = 20;
  bool fixedAngle = false;

  template <class V>
  void Fields(V& v) {
    v("speed", speed);
    v("distance", distance);
    v("fixedAngle", fixedAngle);
  }

  float Zoom() const { return _zoom; }
  void SetZoom(float zoom) { _zoom = zoom; }
  float Distance() const { return distance * _aspectRatio * _zoom; }
  float AspectRatio() const { return _aspectRatio; }

  void Focus();
  void Forget();
  // Focuses this rig and puts the camera at once where the rig wants it.
  void Warp();
  engine::Quaternion GetAngle() const;
  // The zoom of the newest enabled zoom area whose bounds hold the pivot; 1 outside all of them.
  float TargetZoom() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  float _aspectRatio = 1;
  float _zoom = 1;
  engine::Quaternion _referenceAngle = engine::Quaternion::identity;
};

}  // namespace ZorrelCommons::Runtime::Camera
