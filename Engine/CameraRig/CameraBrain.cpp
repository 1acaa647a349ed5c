/*
 * Turns the shots of the virtual cameras into one pose and lens per update. UpdateBrain refreshes
 * the enabled cameras, compares the registry's live one with the last, starts or advances a blend,
 * and passes the result to Apply. Apply also stores it in _output, which is where an interrupted
 * blend starts again.
 */
#include "Engine/CameraRig/CameraBrain.h"

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Rendering/Camera.h"

namespace engine {

float CameraBlendDefinition::Weight(float t) const {
  t = std::clamp(t, 0.0f, 1.0f);
  const float u = 1 - t;
  switch (style) {
    case CameraBlendStyle::Cut: return 1;
    case CameraBlendStyle::Linear: return t;
    // At t = 0.25 this gives 0.0625 * 2.5 = 0.15625: a slow start, with 0.5 reached at the
    // midpoint.
    case CameraBlendStyle::EaseInOut: return t * t * (3 - 2 * t);
    case CameraBlendStyle::EaseIn: return t * t;
    case CameraBlendStyle::EaseOut: return 1 - u * u;
    case CameraBlendStyle::HardIn: return t * t * t;
    case CameraBlendStyle::HardOut: return 1 - u * u * u;
    case CameraBlendStyle::Custom: return std::clamp(customCurve.Evaluate(t), 0.0f, 1.0f);
  }
  throw ArgumentOutOfRangeException("style");
}

void CameraBrain::SetDefaultBlendTime(float seconds) { _defaultBlend.time = std::max(0.0f, seconds); }

Camera* CameraBrain::outputCamera() const {
  // Looked up again whenever the cached reference is empty.
  if (!_camera) _camera = GetComponent<Camera>();
  return _camera.Get();
}

void CameraBrain::LateUpdate() {
  if (_updateMode == BrainUpdateMode::LateUpdate) UpdateBrain(Time::deltaTime());
}

void CameraBrain::ManualUpdate() { UpdateBrain(Time::deltaTime()); }

void CameraBrain::UpdateBrain(float deltaTime) {
  if (!_registry) _registry = &World::Current().Service<VirtualCameraRegistry>();
  VirtualCameraRegistry& registry = *_registry;
  registry.Enabled(_enabled);
  // All states are refreshed before the live camera is read, so both sides of a blend belong to
  // the same step.
  for (VirtualCamera* camera : _enabled) camera->UpdateCameraState(deltaTime);
  _enabled.clear();  // the room is kept, the pointers are not

  VirtualCamera* live = registry.Live();
  if (!live) {
    // _hasOutput and _output stay, so the next live camera can blend from the last applied shot
    // instead of cutting.
    _live = nullptr;
    _blending = false;
    return;
  }

  if (live != _live.Get()) {
    VirtualCamera* outgoing = _live.Get();
    const bool cut = !_hasOutput || _defaultBlend.style == CameraBlendStyle::Cut || _defaultBlend.time <= 0;
    if (cut) {
      _blending = false;
    } else {
      // A copy, so changing the default blend does not disturb the running one.
      _blend = _defaultBlend;
      _elapsed = 0;
      if (outgoing && !_blending) {
        _from = outgoing;
      } else {
        _from = nullptr;
        // Freezing the last applied shot keeps the picture continuous when a half-done blend is
        // interrupted.
        _fromState = _output;
      }
      _blending = true;
    }
    _live = live;
    const Ref<CameraBrain> self(this);
    activated.Invoke(live, outgoing);
    // A handler may have destroyed this brain or the camera that just went live.
    if (!self) return;
    // Read again, since the local pointer may dangle after the handlers have run.
    live = _live.Get();
    if (!live) return;
  } else if (_blending) {
    // Skipped in the step that starts a blend, so its first output is at progress 0.
    _elapsed += deltaTime;
  }

  CameraState target = live->state();
  // Ending here applies the live shot unblended. It also keeps the division below away from a zero
  // time.
  if (_blending && _elapsed >= _blend.time) _blending = false;
  if (_blending) {
    const VirtualCamera* from = _from.Get();
    const CameraState source = from ? from->state() : _fromState;
    // With a 2 second EaseInOut, 0.5 seconds in is progress 0.25, so the incoming shot weighs
    // about 0.16.
    target = CameraState::Lerp(source, target, _blend.Weight(_elapsed / _blend.time));
  }
  Apply(target);
}

void CameraBrain::Apply(const CameraState& state) {
  _output = state;
  _hasOutput = true;
  transform()->SetPositionAndRotation(state.position, state.rotation);
  if (Camera* camera = outputCamera()) {
    camera->SetFieldOfView(state.lens.fieldOfView);
    camera->SetOrthographicSize(state.lens.orthographicSize);
    camera->SetNearClipPlane(state.lens.nearClipPlane);
    camera->SetFarClipPlane(state.lens.farClipPlane);
  }
}

}  // namespace engine
