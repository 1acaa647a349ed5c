/*
 * Works out each virtual camera's shot and picks the live camera. UpdateCameraState eases from the
 * last stored shot, and _stateValid says whether there is one: OnEnable, SetFollow and
 * InvalidateState clear it, so the next update snaps and sets it again. Enabling also enters the
 * camera in the world's registry with a rising sequence number, which Live uses to break priority
 * ties.
 */
#include "Engine/CameraRig/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace engine {

namespace {
// Damping time is the time after which 1% of the gap is left.
const float kLn100 = std::log(100.0f);

// Exponential decay, so toward a fixed goal the frame rate does not matter: with damping 1, two
// steps of 0.5 s leave 0.1 * 0.1 = 1% of the gap, as one step of 1 s does. The damping test comes
// first: it prevents a division by zero and lets 0 snap even when dt is 0.
float Damp(float from, float to, float damping, float dt) {
  if (damping <= 0) return to;
  if (dt <= 0) return from;
  return to + (from - to) * std::exp(-kLn100 * dt / damping);
}
}  // namespace

LensSettings LensSettings::Lerp(const LensSettings& a, const LensSettings& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {Mathf::LerpUnclamped(a.fieldOfView, b.fieldOfView, t),
          Mathf::LerpUnclamped(a.orthographicSize, b.orthographicSize, t),
          Mathf::LerpUnclamped(a.nearClipPlane, b.nearClipPlane, t),
          Mathf::LerpUnclamped(a.farClipPlane, b.farClipPlane, t)};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {Vector3::LerpUnclamped(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
          LensSettings::Lerp(a.lens, b.lens, t)};
}

void VirtualCamera::SetFollow(Transform* target) {
  // Compared before the assignment, so setting the same target again does not interrupt the
  // easing.
  if (_follow.Get() != target) _stateValid = false;
  _follow = target;
}

CameraState VirtualCamera::state() const {
  if (_stateValid) return _state;
  return {transform()->position(), transform()->rotation(), _lens};
}

const FollowOffset* VirtualCamera::Body() {
  if (!_body) _body = GetComponent<FollowOffset>();
  return _body.Get();
}

const AimOffset* VirtualCamera::Aim() {
  if (!_aim) _aim = GetComponent<AimOffset>();
  return _aim.Get();
}

void VirtualCamera::UpdateCameraState(float deltaTime) {
  Vector3 position = transform()->position();
  Quaternion rotation = transform()->rotation();

  if (const Transform* target = _follow.Get()) {
    const FollowOffset* body = Body();
    if (body && body->isActiveAndEnabled()) {
      const Vector3 desired = target->position() + body->followOffset();
      // Starts from the stored shot, not from the transform. A gap of 10 on x with damping 1 and a
      // step of 0.5 s shrinks to 1.
      if (_stateValid) {
        const Vector3& d = body->damping();
        position = {Damp(_state.position.x, desired.x, d.x, deltaTime),
                    Damp(_state.position.y, desired.y, d.y, deltaTime),
                    Damp(_state.position.z, desired.z, d.z, deltaTime)};
      } else {
        position = desired;
      }
    } else {
      position = target->position();
    }
  }

  if (const Transform* target = _lookAt.Get()) {
    Vector3 aim = target->position();
    const AimOffset* offset = Aim();
    if (offset && offset->isActiveAndEnabled()) aim += offset->offset();
    const Vector3 direction = aim - position;
    // An aim point closer than 1e-5 gives no usable direction, so the transform's current rotation
    // stays.
    if (direction.sqrMagnitude() > 1e-10f) rotation = Quaternion::LookRotation(direction, Vector3::up);
  }

  _state = {position, rotation, _lens};
  _stateValid = true;
  // Without targets the pose was read from this transform, so there is nothing to write back.
  if (_follow || _lookAt) transform()->SetPositionAndRotation(position, rotation);
}

void VirtualCamera::OnEnable() {
  auto& registry = World::Current().Service<VirtualCameraRegistry>();
  // Incremented before use: the first camera gets 1, and 0 stays for one that was never enabled.
  _enableSequence = ++registry._sequence;
  _stateValid = false;
  registry._cameras.emplace_back(this);
}

void VirtualCamera::OnDisable() {
  auto* registry = World::Current().FindService<VirtualCameraRegistry>();
  if (!registry) return;
  auto& list = registry->_cameras;
  // Also drops references whose camera is gone, so they do not pile up.
  std::erase_if(list, [this](const Ref<VirtualCamera>& r) { return r.Get() == this || !r; });
}

VirtualCamera* VirtualCameraRegistry::Live() const {
  VirtualCamera* best = nullptr;
  for (const Ref<VirtualCamera>& ref : _cameras) {
    VirtualCamera* c = ref.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    // With priorities 10, 20, 20 and sequences 3, 1, 2 the last one wins: priority rules out the
    // first, the sequence decides the tie.
    if (!best || c->priority() > best->priority() ||
        (c->priority() == best->priority() && c->enableSequence() > best->enableSequence()))
      best = c;
  }
  return best;
}

std::vector<VirtualCamera*> VirtualCameraRegistry::Enabled() const {
  std::vector<VirtualCamera*> out;
  Enabled(out);
  return out;
}

void VirtualCameraRegistry::Enabled(std::vector<VirtualCamera*>& out) const {
  // Earlier content is replaced, but the vector keeps its capacity, so a caller can reuse one
  // across frames.
  out.clear();
  for (const Ref<VirtualCamera>& ref : _cameras)
    if (VirtualCamera* c = ref.Get(); c && c->isActiveAndEnabled()) out.push_back(c);
}

}  // namespace engine
