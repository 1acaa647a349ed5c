#pragma once
// CameraBrain: sits on the object of the real Camera and drives its transform and lens from the
// virtual cameras.
//
// Each update (LateUpdate, late in the phase, or ManualUpdate when the game ticks it itself; both
// step by the scaled frame time):
//   1. every enabled virtual camera works out its shot;
//   2. the live one is picked (highest priority, ties to the most recently enabled);
//   3. when it differs from the last live one, activated(incoming, outgoing) is raised and a blend
//      starts with the default blend: from the outgoing camera's shot (kept up to date while that
//      camera stays enabled, frozen once it is disabled) or, when a blend was already running or the
//      outgoing camera is gone, from the camera's pose at that moment. The very first live camera,
//      a Cut style or a blend time of 0 cuts at once;
//   4. the camera gets the blended shot: weight = the style's curve at elapsed / time.
// With no live virtual camera the camera is left where it is.
//
// ManualUpdate works in either mode; in Manual mode LateUpdate does nothing, so the game's one
// ManualUpdate per frame is the only step.
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Curve.h"

namespace engine {

class Camera;

// Numbered as content files store them.
enum class CameraBlendStyle { Cut = 0, EaseInOut = 1, EaseIn = 2, EaseOut = 3, HardIn = 4, HardOut = 5, Linear = 6, Custom = 7 };

struct CameraBlendDefinition {
  CameraBlendStyle style = CameraBlendStyle::EaseInOut;
  float time = 2;  // seconds
  AnimationCurve customCurve = AnimationCurve::Linear(0, 0, 1, 1);  // Custom: weight over 0..1

  // Weight of the incoming shot at progress t (0..1, clamped): Cut 1; Linear t; EaseInOut
  // 3t^2 - 2t^3; EaseIn t^2; EaseOut 1 - (1 - t)^2; HardIn t^3; HardOut 1 - (1 - t)^3; Custom
  // customCurve(t) clamped to 0..1. An unknown style raises ArgumentOutOfRangeException "style".
  float Weight(float t) const;

  template <class V>
  void Fields(V& v) {
    v("style", style);
    v("time", time);
    v("customCurve", customCurve);
  }
};

enum class BrainUpdateMode { LateUpdate = 0, Manual = 1 };

class CameraBrain : public Behaviour {
 public:
  const CameraBlendDefinition& defaultBlend() const { return _defaultBlend; }
  void SetDefaultBlend(const CameraBlendDefinition& blend) { _defaultBlend = blend; }
  float defaultBlendTime() const { return _defaultBlend.time; }
  // Negative times are taken as 0. A running blend keeps its own time.
  void SetDefaultBlendTime(float seconds);
  BrainUpdateMode updateMode() const { return _updateMode; }
  void SetUpdateMode(BrainUpdateMode mode) { _updateMode = mode; }

  void ManualUpdate();
  // One step of deltaTime seconds (ManualUpdate and LateUpdate use the scaled frame time).
  void UpdateBrain(float deltaTime);

  VirtualCamera* ActiveVirtualCamera() const { return _live.Get(); }
  bool IsBlending() const { return _blending; }
  bool IsLive(const VirtualCamera* camera) const { return camera && _live.Get() == camera; }
  // Seconds into the running blend and its length; 0 when none.
  float blendElapsed() const { return _blending ? _elapsed : 0.0f; }
  float blendDuration() const { return _blending ? _blend.time : 0.0f; }
  // The shot the camera got in the last update.
  const CameraState& output() const { return _output; }
  Camera* outputCamera() const;

  // (incoming, outgoing); outgoing is null for the first live camera or when it is gone.
  Event<VirtualCamera*, VirtualCamera*> activated;

  template <class V>
  void Fields(V& v) {
    v("_defaultBlend", _defaultBlend);
    v("_updateMode", _updateMode);
  }

  // After the game's own LateUpdates.
  int ExecutionOrder() const override { return 10000; }
  void LateUpdate() override;

 private:
  void Apply(const CameraState& state);

  CameraBlendDefinition _defaultBlend;
  BrainUpdateMode _updateMode = BrainUpdateMode::LateUpdate;

  // The world's registry (a service, which outlives the brain), the camera it drives, and room for
  // the list of enabled cameras an update walks (empty between updates).
  VirtualCameraRegistry* _registry = nullptr;
  mutable Ref<Camera> _camera;
  std::vector<VirtualCamera*> _enabled;

  Ref<VirtualCamera> _live;
  bool _hasOutput = false;
  CameraState _output;

  bool _blending = false;
  CameraBlendDefinition _blend;
  float _elapsed = 0;
  Ref<VirtualCamera> _from;  // null: blend from _fromState
  CameraState _fromState;
};

}  // namespace engine
