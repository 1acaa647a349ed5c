#pragma once
// Camera: the view the game is seen through, as data. Nothing draws headless; the camera holds its
// lens and answers the projection questions the game asks (where a world point lands on the screen,
// which ray a touch casts).
//
// Conventions: the camera looks along its transform's forward (+z), up is its transform's up, and
// scale is ignored. Viewport coordinates run 0..1 from the bottom left to the top right of the
// screen; screen coordinates are pixels of Screen's size, origin bottom left. The z of a viewport or
// screen point is the depth along forward in world units: negative behind the camera. A point behind
// a perspective camera still gets the x and y of the perspective divide (mirrored through the centre),
// as engines report them; callers that care test z.
//
// The aspect is pixelWidth / pixelHeight unless SetAspect fixed it. fieldOfView is vertical, degrees.
//
// Camera::main(): among the cameras that are active and enabled and whose object is tagged
// "MainCamera", the one enabled earliest (the first found); nullptr when there is none.
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Math/Matrix4x4.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Ray.h"

namespace engine {

class Camera : public Behaviour {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  static Camera* main();
  // Active and enabled cameras in the order they were enabled.
  static std::vector<Camera*> allCameras();

  float fieldOfView() const { return _fieldOfView; }
  // Clamped to 0.00001..179 degrees.
  void SetFieldOfView(float degrees);
  bool orthographic() const { return _orthographic; }
  void SetOrthographic(bool value) { _orthographic = value; }
  // Half the view's height in world units.
  float orthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  float nearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float distance) { _nearClipPlane = distance; }
  float farClipPlane() const { return _farClipPlane; }
  void SetFarClipPlane(float distance) { _farClipPlane = distance; }
  float aspect() const;
  void SetAspect(float aspect) { _aspectOverride = aspect > 0 ? aspect : 0; }
  void ResetAspect() { _aspectOverride = 0; }
  int pixelWidth() const;
  int pixelHeight() const;
  // Layers drawn, one bit per layer; -1 is every layer.
  int32_t cullingMask() const { return _cullingMask; }
  void SetCullingMask(int32_t mask) { _cullingMask = mask; }
  float depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }

  Matrix4x4 projectionMatrix() const;
  // World to view space (right-handed, looking down -z; see Matrix4x4.h).
  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 cameraToWorldMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // z is the depth along forward at which the point is taken.
  Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;
  Vector3 ScreenToViewportPoint(const Vector3& screen) const;
  Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
  // From the near plane, away from the camera (along forward when orthographic); z of the point is
  // ignored.
  Ray ViewportPointToRay(const Vector3& viewport) const;
  Ray ScreenPointToRay(const Vector3& screen) const;

  template <class V>
  void Fields(V& v) {
    v("_fieldOfView", _fieldOfView);
    v("_orthographic", _orthographic);
    v("_orthographicSize", _orthographicSize);
    v("_nearClipPlane", _nearClipPlane);
    v("_farClipPlane", _farClipPlane);
    v("_cullingMask", _cullingMask);
    v("_depth", _depth);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  float _fieldOfView = 60;
  bool _orthographic = false;
  float _orthographicSize = 5;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000;
  int32_t _cullingMask = -1;
  float _depth = 0;
  float _aspectOverride = 0;
};

}  // namespace engine
