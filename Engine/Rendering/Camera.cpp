/*
 * Keeps a per-world list of enabled cameras and converts points between world, viewport and screen
 * space. Cameras join the list in OnEnable and leave it in OnDisable, and main and allCameras
 * search it. Screen conversions scale to or from viewport space by the pixel size, so the
 * projection work sits in WorldToViewportPoint and ViewportToWorldPoint, and rays are built from
 * the latter.
 */
#include "Engine/Rendering/Camera.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"
#include "Engine/Rendering/Screen.h"

namespace engine {

namespace {
// Enabled cameras in enable order.
struct CameraRegistry : WorldService {
  explicit CameraRegistry(World&) {}
  std::vector<Ref<Camera>> cameras;
};

CameraRegistry& Registry() { return World::Current().Service<CameraRegistry>(); }

// Keeps the perspective divide finite for points in the camera's plane.
float SafeW(float w) {
  // Smaller values become 1e-7 with their sign kept, so a point just behind the plane does not
  // flip to the front; exactly 0 counts as positive.
  constexpr float kMin = 1e-7f;
  if (std::fabs(w) >= kMin) return w;
  return w < 0 ? -kMin : kMin;
}
}  // namespace

// The first match in enable order wins, so disabling and re-enabling a camera puts it behind the
// others. Null when no active camera has the tag.
Camera* Camera::main() {
  for (const Ref<Camera>& ref : Registry().cameras) {
    Camera* camera = ref.Get();
    if (camera && camera->isActiveAndEnabled() && camera->gameObject()->CompareTag(kMainCameraTag)) return camera;
  }
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (const Ref<Camera>& ref : Registry().cameras)
    if (Camera* camera = ref.Get(); camera && camera->isActiveAndEnabled()) out.push_back(camera);
  return out;
}

void Camera::OnEnable() { Registry().cameras.emplace_back(this); }

void Camera::OnDisable() {
  // FindService may give null, in which case there is no list to leave. The erase also drops
  // references whose camera is gone.
  auto* registry = World::Current().FindService<CameraRegistry>();
  if (!registry) return;
  auto& list = registry->cameras;
  list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Camera>& r) { return r.Get() == this || !r; }),
             list.end());
}

// Stays clear of 0 and 180 degrees, where the tangent of the half angle is zero or unbounded and
// the projection breaks down.
void Camera::SetFieldOfView(float degrees) { _fieldOfView = std::clamp(degrees, 0.00001f, 179.0f); }

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }

float Camera::aspect() const {
  // An override of 0 or less means the screen's own ratio is used.
  if (_aspectOverride > 0) return _aspectOverride;
  return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Matrix4x4 Camera::projectionMatrix() const {
  const float a = aspect();
  if (_orthographic) {
    // The size is half the view's height: size 5 at aspect 2 spans -5..5 vertically and -10..10
    // horizontally.
    const float h = _orthographicSize, w = _orthographicSize * a;
    return Matrix4x4::Ortho(-w, w, -h, h, _nearClipPlane, _farClipPlane);
  }
  return Matrix4x4::Perspective(_fieldOfView, a, _nearClipPlane, _farClipPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  return Matrix4x4::WorldToCamera(transform()->position(), transform()->rotation());
}

Matrix4x4 Camera::cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
  const Vector4 clip = projectionMatrix() * view;
  const float w = _orthographic ? 1.0f : SafeW(clip.w);
  // Maps -1..1 to 0..1: clip.x 2 with w 4 gives 0.5, then 0.75. The camera looks along negative z
  // in view space, so z is negated to give a positive depth in front.
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, -view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  const Matrix4x4 p = projectionMatrix();
  const float ndcX = viewport.x * 2 - 1, ndcY = viewport.y * 2 - 1;
  const float depth = viewport.z;
  // Undo the projection's scale; perspective spreads with depth.
  const float spread = _orthographic ? 1.0f : depth;
  // Dividing by the matrix's diagonal scale reverses the projection: orthographic size 5 at aspect
  // 2 has p(0, 0) = 0.1, so viewport x 0.75 becomes 0.5, then 5 units to the right. Depth stays
  // positive here because the transform's forward is +z, unlike view space.
  const Vector3 local{ndcX * spread / p(0, 0), ndcY * spread / p(1, 1), depth};
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
  // The ray starts on the near plane, not at the camera's position.
  const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _nearClipPlane});
  if (_orthographic) return Ray(origin, transform()->forward());
  // The direction through the point at depth 1, so that a zero near plane still gives one.
  return Ray(origin, ViewportToWorldPoint({viewport.x, viewport.y, 1}) - transform()->position());
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

}  // namespace engine
