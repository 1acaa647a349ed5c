#pragma once
// Virtual cameras: each describes a shot (where the camera stands, where it looks, its lens); the
// CameraBrain on the real camera picks the live one and blends between shots.
//
// A virtual camera works out its shot each time the brain updates (all enabled virtual cameras,
// live or not, in the order they were enabled):
//   position  with a follow target: the target's position plus the FollowOffset component's offset
//             (world axes), each axis eased by its damping; with a follow target but no enabled
//             FollowOffset: the target's position. Without a follow target: its own position.
//   rotation  with a look-at target: looking from the position at the target's position plus the
//             AimOffset component's offset (world axes), world up kept up; without one: its own
//             rotation.
//   lens      its own lens settings.
// With a target it then moves its own transform to the shot. Damping is a time in seconds after which 1% of the
// distance to the desired position is left (so 0 snaps); the first update after the camera is
// enabled or its follow target changes snaps. A disabled virtual camera keeps its last shot.
//
// Which one is live: the enabled virtual camera (active and enabled) with the highest priority; on
// a tie the one enabled most recently.
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace engine {

struct LensSettings {
  float fieldOfView = 60;  // vertical, degrees
  float orthographicSize = 5;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  static LensSettings Lerp(const LensSettings& a, const LensSettings& b, float t);

  template <class V>
  void Fields(V& v) {
    v("fieldOfView", fieldOfView);
    v("orthographicSize", orthographicSize);
    v("nearClipPlane", nearClipPlane);
    v("farClipPlane", farClipPlane);
  }
};

struct CameraState {
  Vector3 position;
  Quaternion rotation;
  LensSettings lens;

  // Position and lens linearly, rotation spherically; t clamped to 0..1.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

class FollowOffset;
class AimOffset;

class VirtualCamera : public Behaviour {
 public:
  int priority() const { return _priority; }
  void SetPriority(int priority) { _priority = priority; }
  Transform* follow() const { return _follow.Get(); }
  void SetFollow(Transform* target);
  Transform* lookAt() const { return _lookAt.Get(); }
  void SetLookAt(Transform* target) { _lookAt = target; }
  const LensSettings& lens() const { return _lens; }
  LensSettings& lens() { return _lens; }
  void SetLens(const LensSettings& lens) { _lens = lens; }

  // The last shot worked out (the transform's pose and the lens before the first update).
  CameraState state() const;
  // Works out the shot for a step of deltaTime seconds (the brain calls it).
  void UpdateCameraState(float deltaTime);
  // The next update snaps instead of easing.
  void InvalidateState() { _stateValid = false; }
  // Order of the last enable, for "most recently enabled wins".
  uint64_t enableSequence() const { return _enableSequence; }

  template <class V>
  void Fields(V& v) {
    v("_priority", _priority);
    v("_follow", _follow);
    v("_lookAt", _lookAt);
    v("_lens", _lens);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  int _priority = 10;
  Ref<Transform> _follow;
  Ref<Transform> _lookAt;
  LensSettings _lens;

  // Its offsets, found once and looked for again only while there is none.
  const FollowOffset* Body();
  const AimOffset* Aim();
  Ref<FollowOffset> _body;
  Ref<AimOffset> _aim;

  CameraState _state;
  bool _stateValid = false;
  uint64_t _enableSequence = 0;
};

// The follow offset (a transposer) of the virtual camera on the same object.
class FollowOffset : public Behaviour {
 public:
  const Vector3& followOffset() const { return _followOffset; }
  void SetFollowOffset(const Vector3& offset) { _followOffset = offset; }
  // Seconds per axis; 0 snaps.
  const Vector3& damping() const { return _damping; }
  void SetDamping(const Vector3& damping) { _damping = damping; }

  template <class V>
  void Fields(V& v) {
    v("_followOffset", _followOffset);
    v("_damping", _damping);
  }

 private:
  Vector3 _followOffset{0, 0, -10};
  Vector3 _damping{1, 1, 1};
};

// The aim offset of the virtual camera on the same object: where it looks, relative to its
// look-at target.
class AimOffset : public Behaviour {
 public:
  const Vector3& offset() const { return _offset; }
  void SetOffset(const Vector3& offset) { _offset = offset; }

  template <class V>
  void Fields(V& v) {
    v("_offset", _offset);
  }

 private:
  Vector3 _offset;
};

// The enabled virtual cameras of a world.
class VirtualCameraRegistry : public WorldService {
 public:
  explicit VirtualCameraRegistry(World&) {}
  // Highest priority, then most recently enabled; nullptr when none is enabled.
  VirtualCamera* Live() const;
  // In enable order.
  std::vector<VirtualCamera*> Enabled() const;
  void Enabled(std::vector<VirtualCamera*>& out) const;

 private:
  friend class VirtualCamera;
  std::vector<Ref<VirtualCamera>> _cameras;
  uint64_t _sequence = 0;
};

}  // namespace engine
