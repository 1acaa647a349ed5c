#pragma once
// CameraService: the game's view, one for the whole application. A rig of two virtual cameras under
// a brain that the game updates by hand once per frame:
//   - the main virtual camera follows and looks at the hero; its follow and aim offsets ease toward
//     the current zoom preset (LerpZoom, each frame, when the settings ask for easing);
//   - the demonstration virtual camera is switched on to show a point of the level for a while (a
//     camera demonstration); it must outrank the main one, so that the brain blends to it and back.
//
// Demonstrations run at once (ShowAsync) or queued (AddDemonstrationRequest): a queued one waits for
// its delay, which runs down only while its condition holds, and for no other show to be running; at
// most one queued show starts per frame. The game scope's frame step is HandleDemonstrationRequests,
// LerpZoom, then ManualUpdate.
//
// The demonstration counter counts running shows; every show, finished or cancelled, lowers it and
// raises DemonstrationFinished, so a listener that turns input on when the count reaches 0 always
// gets input back.
#include <memory>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/CameraRig/Fwd.h"
#include "Engine/Core/Cancellation.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Fwd.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Fwd.h"
#include "Scripts/Core/Fwd.h"
#include "Scripts/Core/Services/CameraService/HandleCallback.h"
#include "Scripts/Core/ZoomPreset.h"

namespace Scripts::Core::Services::CameraService {

class CameraService {
 public:
  // Filled field by field by its creator.
  struct DemonstrationRequest {
    engine::Ref<engine::Transform> Transform;  // the point shown
    float ShowTime = 0;   // seconds shown once the camera has arrived
    float Delay = 0;      // seconds before the show may start
    float BlendTime = 0;  // the brain's default blend time from the show's start on
    engine::CancellationToken CancellationToken;  // drops the request, or ends the show early
    // The delay runs down, and the show may start, only while this returns true; unset: always.
    HandleCallback<bool> CanHandleDelay;
    // Called when the camera has arrived; may be unset.
    HandleCallback<void> CameraArrived;
  };

  CameraService(engine::Camera& camera, engine::CameraBrain& brain, engine::VirtualCamera& mainVirtualCamera,
                engine::VirtualCamera& demonstrationVirtualCamera, Core::GameSettings& gameSettings);
  ~CameraService();
  CameraService(const CameraService&) = delete;
  CameraService& operator=(const CameraService&) = delete;

  // The camera that renders the game (screen tests).
  engine::Ref<engine::Camera> Camera;
  // Cancelled when the camera's object is destroyed.
  engine::CancellationToken CancelltaionToken;

  engine::Event<> DemonstrationStarted;
  engine::Event<> DemonstrationFinished;

  // What SetTarget, Follow and LookAt address: the main virtual camera unless set otherwise.
  engine::VirtualCamera* CurrentVirtualCamera() const;
  void SetCurrentVirtualCamera(engine::VirtualCamera* camera);

  void SetTarget(engine::Transform* target);
  void Follow(engine::Transform* target);
  void LookAt(engine::Transform* target);

  float GetBlendTime() const;
  void SetBlendTime(float seconds);
  // Back to the brain's blend time at construction.
  void SetDefaultBlendTime();

  // One brain update.
  void ManualUpdate();
  // HandleDemonstrationRequests then LerpZoom.
  void Run(float deltaTime);

  // The zoom's new target; nothing moves until LerpZoom or LerpZoomImmediate.
  void SetZoom(const Core::ZoomPreset& preset);
  void SetDefaultZoom();
  void SetTowerDefenceZoom();
  void SetWeaponShopZoom();
  void SetPlayerUpgradesZoom();
  // When the settings ask for easing: each offset turns and stretches toward its target by
  // ZoomSpeed * deltaTime (clamped to 0..1), so it nears the target without quite reaching it.
  void LerpZoom(float deltaTime);
  void LerpZoomImmediate();
  void SetZoomImmediate(const Core::ZoomPreset& preset);
  const engine::Vector3& TargetFollowOffset() const { return _targetFollowOffset; }
  const engine::Vector3& TargetAimOffset() const { return _targetAimOffset; }

  // Switches the demonstration camera's object off.
  void ResetDemonstrationCamera();
  void SetDemonstrationCameraOffset(const engine::Vector3& offset);
  void SetDemonstrationCameraDefaultOffset();
  void ApplyDefaultZoomToDemonstrationCamera();

  bool InDemonstration() const { return _demonstrationCount > 0; }
  int DemonstrationCount() const { return _demonstrationCount; }
  bool HasDelayedDemonstrations() const { return !_demonstrationRequests.empty(); }

  // Shows point: counter up, the demonstration camera follows and looks at it and is switched on,
  // DemonstrationStarted; after the brain's default blend time (read now) cameraArrived runs; after
  // showTime more the camera is switched off, counter down, DemonstrationFinished. Waits are in
  // scaled time. When token is cancelled during a wait: counter down, the camera switched off only if
  // no show is left, DemonstrationFinished. A point that is gone shows nothing (logged).
  engine::Task<void> ShowAsync(engine::Ref<engine::Transform> point, engine::CancellationToken token,
                               float showTime, HandleCallback<void> cameraArrived = {});

  void AddDemonstrationRequest(DemonstrationRequest request);
  // Each frame: visits every queued request once, in order. One whose token is cancelled is dropped
  // first of all; one whose condition's object or point is gone is dropped with a warning. While the
  // condition holds, the delay runs down by deltaTime; once it is over and no show runs, the brain's
  // default blend time becomes the request's BlendTime (and stays so), its show starts and it leaves
  // the queue.
  void HandleDemonstrationRequests(float deltaTime);

 private:
  void SetDemonstrationCameraActive(bool active);
  void EndShow(bool cancelled);

  engine::Ref<engine::CameraBrain> _brain;
  engine::Ref<engine::VirtualCamera> _mainVirtualCamera;
  engine::Ref<engine::VirtualCamera> _demonstrationVirtualCamera;
  engine::Ref<Core::GameSettings> _gameSettings;
  engine::Ref<engine::FollowOffset> _followOffset;
  engine::Ref<engine::AimOffset> _aimOffset;
  bool _hasFollowOffset = false;
  bool _hasAimOffset = false;
  engine::Ref<engine::VirtualCamera> _currentVirtualCamera;

  float _defaultBlendTime = 0;
  int _demonstrationCount = 0;
  engine::Vector3 _targetFollowOffset;
  engine::Vector3 _targetAimOffset;
  std::vector<DemonstrationRequest> _demonstrationRequests;

  // Shows still waiting when the service goes end without touching it.
  engine::CancellationTokenSource _lifetime;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Scripts::Core::Services::CameraService
