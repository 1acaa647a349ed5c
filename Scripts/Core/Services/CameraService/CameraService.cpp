/*
 * Steers the current virtual camera, eases the main camera's zoom and runs timed demonstrations on
 * a second camera. Zoom setters only store target offsets, and Run moves the main camera towards
 * them. Run first goes through the queued demonstration requests and starts those that are ready
 * as ShowAsync coroutines, holding a request back while InDemonstration reports a show. A show may
 * outlast the service, so it keeps a shared alive flag and checks it after each wait or event
 * before touching a member.
 */
#include "Scripts/Core/Services/CameraService/CameraService.h"

#include <string>
#include <utility>

#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Core/GameSettings.h"

namespace Scripts::Core::Services::CameraService {

using Extensions::DelayExtensions;

// The brain's blend time is captured here, because queued requests overwrite it and
// SetDefaultBlendTime needs the first value to go back to.
CameraService::CameraService(engine::Camera& camera, engine::CameraBrain& brain,
                             engine::VirtualCamera& mainVirtualCamera,
                             engine::VirtualCamera& demonstrationVirtualCamera, Core::GameSettings& gameSettings)
    : Camera(&camera),
      CancelltaionToken(camera.destroyCancellationToken()),
      _brain(&brain),
      _mainVirtualCamera(&mainVirtualCamera),
      _demonstrationVirtualCamera(&demonstrationVirtualCamera),
      _gameSettings(&gameSettings),
      _currentVirtualCamera(&mainVirtualCamera),
      _defaultBlendTime(brain.defaultBlendTime()) {
  _followOffset = mainVirtualCamera.GetComponent<engine::FollowOffset>();
  _aimOffset = mainVirtualCamera.GetComponent<engine::AimOffset>();
  // The main camera may lack either component; zooming then adjusts only the one it has.
  _hasFollowOffset = _followOffset.IsAlive();
  _hasAimOffset = _aimOffset.IsAlive();
  if (!demonstrationVirtualCamera.GetComponent<engine::FollowOffset>())
    engine::Debug::LogWarning("CameraService: the demonstration camera has no FollowOffset; its offset is left as it is",
                              &demonstrationVirtualCamera);
  _demonstrationRequests.reserve(4);
}

CameraService::~CameraService() {
  // Shows still waiting resume later and must find the service gone before they touch it.
  *_alive = false;
  // Cancelled after the flag is cleared, so a show resumed by this cancellation already reads the
  // service as gone.
  _lifetime.Cancel();
}

void CameraService::SetTarget(engine::Transform* target) {
  Follow(target);
  LookAt(target);
}

void CameraService::Follow(engine::Transform* target) {
  if (engine::VirtualCamera* camera = _currentVirtualCamera.Get()) camera->SetFollow(target);
}

void CameraService::LookAt(engine::Transform* target) {
  if (engine::VirtualCamera* camera = _currentVirtualCamera.Get()) camera->SetLookAt(target);
}

// Yields 0 when the brain is gone, so a show then asks for no blend delay.
float CameraService::GetBlendTime() const {
  engine::CameraBrain* brain = _brain.Get();
  return brain ? brain->defaultBlendTime() : 0.0f;
}

void CameraService::SetBlendTime(float seconds) {
  if (engine::CameraBrain* brain = _brain.Get()) brain->SetDefaultBlendTime(seconds);
}

void CameraService::SetDefaultBlendTime() { SetBlendTime(_defaultBlendTime); }

void CameraService::ManualUpdate() {
  if (engine::CameraBrain* brain = _brain.Get()) brain->ManualUpdate();
}

void CameraService::Run(float deltaTime) {
  HandleDemonstrationRequests(deltaTime);
  LerpZoom(deltaTime);
}

// Moves nothing by itself; LerpZoom or LerpZoomImmediate applies the stored offsets.
void CameraService::SetZoom(const Core::ZoomPreset& preset) {
  _targetFollowOffset = preset.FollowOffset();
  _targetAimOffset = preset.AimOffset();
}

void CameraService::SetDefaultZoom() {
  if (Core::GameSettings* settings = _gameSettings.Get()) SetZoom(settings->DefaultZoom());
}

void CameraService::SetTowerDefenceZoom() {
  if (Core::GameSettings* settings = _gameSettings.Get()) SetZoom(settings->TowerDefenceZoom());
}

void CameraService::SetWeaponShopZoom() {
  if (Core::GameSettings* settings = _gameSettings.Get()) SetZoom(settings->WeaponShopZoom());
}

void CameraService::SetPlayerUpgradesZoom() {
  if (Core::GameSettings* settings = _gameSettings.Get()) SetZoom(settings->PlayerUpgradesZoom());
}

void CameraService::LerpZoom(float deltaTime) {
  Core::GameSettings* settings = _gameSettings.Get();
  // With easing switched off in the settings, a new target stays unapplied until LerpZoomImmediate
  // is called.
  if (!settings || !settings->LerpZoom()) return;
  // The share of the remaining way covered in this call: speed 5 and 0.02 s give 0.1, while 0.25 s
  // gives 1.25 and takes the full step. Each step starts from the current offset, so the motion
  // slows as it nears the target.
  const float t = settings->ZoomSpeed() * deltaTime;
  // A full step lands on the target exactly (a slerp between near-parallel vectors drifts by rounding).
  if (t >= 1) {
    LerpZoomImmediate();
    return;
  }
  if (engine::FollowOffset* follow = _hasFollowOffset ? _followOffset.Get() : nullptr)
    follow->SetFollowOffset(engine::Vector3::Slerp(follow->followOffset(), _targetFollowOffset, t));
  if (engine::AimOffset* aim = _hasAimOffset ? _aimOffset.Get() : nullptr)
    aim->SetOffset(engine::Vector3::Slerp(aim->offset(), _targetAimOffset, t));
}

void CameraService::LerpZoomImmediate() {
  if (engine::FollowOffset* follow = _hasFollowOffset ? _followOffset.Get() : nullptr)
    follow->SetFollowOffset(_targetFollowOffset);
  if (engine::AimOffset* aim = _hasAimOffset ? _aimOffset.Get() : nullptr) aim->SetOffset(_targetAimOffset);
}

void CameraService::SetZoomImmediate(const Core::ZoomPreset& preset) {
  // Stores the target as well; otherwise the next LerpZoom would ease the camera back to the old
  // one.
  SetZoom(preset);
  LerpZoomImmediate();
}

void CameraService::ResetDemonstrationCamera() { SetDemonstrationCameraActive(false); }

void CameraService::SetDemonstrationCameraOffset(const engine::Vector3& offset) {
  engine::VirtualCamera* camera = _demonstrationVirtualCamera.Get();
  if (!camera) return;
  if (auto* follow = camera->GetComponent<engine::FollowOffset>()) follow->SetFollowOffset(offset);
}

void CameraService::SetDemonstrationCameraDefaultOffset() {
  if (Core::GameSettings* settings = _gameSettings.Get())
    SetDemonstrationCameraOffset(settings->DefaultZoom().FollowOffset());
}

void CameraService::ApplyDefaultZoomToDemonstrationCamera() { SetDemonstrationCameraDefaultOffset(); }

void CameraService::SetDemonstrationCameraActive(bool active) {
  if (engine::VirtualCamera* camera = _demonstrationVirtualCamera.Get()) camera->gameObject()->SetActive(active);
}

// Waits out the blend, reports the arrival, then holds for showTime: a blend of 1 s and a showTime
// of 2 s put the arrival at 1 s and the end at 3 s. The parameters are taken by value because the
// coroutine's frame can outlive the caller's own objects.
engine::Task<void> CameraService::ShowAsync(engine::Ref<engine::Transform> point, engine::CancellationToken token,
                                            float showTime, HandleCallback<void> cameraArrived) {
  if (!point) {
    engine::Debug::LogWarning("CameraService: the point of a camera demonstration is gone; nothing is shown");
    co_return;
  }
  // The frame keeps what it needs to find out, after a wait, whether the service still exists.
  const std::shared_ptr<bool> alive = _alive;
  // Either the caller's token or the end of the service cancels the show. The source is a local of
  // the coroutine, so it lives through both waits.
  engine::CancellationTokenSource linked = engine::CancellationTokenSource::CreateLinkedTokenSource(
      {token, _lifetime.Token()});
  const engine::CancellationToken showToken = linked.Token();

  // Balanced by EndShow. The returns taken when the service is gone skip that, since the counter
  // went with it.
  ++_demonstrationCount;
  if (engine::VirtualCamera* camera = _demonstrationVirtualCamera.Get()) {
    camera->SetLookAt(point.Get());
    camera->SetFollow(point.Get());
  }
  SetDemonstrationCameraActive(true);
  DemonstrationStarted.Invoke();
  // A listener may have destroyed the service during the event, so no member may be touched before
  // this check.
  if (!*alive) co_return;

  const float blendTime = GetBlendTime();
  const bool blendCancelled = co_await DelayExtensions::DelayCancelled(blendTime, showToken);
  if (!*alive) co_return;
  // A show cancelled during the blend never invokes cameraArrived, but still raises
  // DemonstrationFinished.
  if (blendCancelled) {
    EndShow(true);
    co_return;
  }

  cameraArrived.Invoke();
  if (!*alive) co_return;

  const bool showCancelled = co_await DelayExtensions::DelayCancelled(showTime, showToken);
  if (!*alive) co_return;
  EndShow(showCancelled);
}

void CameraService::EndShow(bool cancelled) {
  // Lowered before the test: when one of two running shows is cancelled, the count drops to 1 and
  // the camera stays on; cancelling the other brings it to 0 and switches it off.
  --_demonstrationCount;
  // A cancelled show leaves the camera to any show still running.
  if (!cancelled || _demonstrationCount <= 0) SetDemonstrationCameraActive(false);
  DemonstrationFinished.Invoke();
}

void CameraService::AddDemonstrationRequest(DemonstrationRequest request) {
  _demonstrationRequests.push_back(std::move(request));
}

void CameraService::HandleDemonstrationRequests(float deltaTime) {
  // Requests added while this runs (by a show's listeners) wait for the next frame.
  size_t end = _demonstrationRequests.size();
  // i advances only past requests that stay, because an erase moves the next one into the same
  // position. Dropping the first of three leaves i at 0 and lowers end to 2, so end keeps marking
  // the requests present at the start.
  for (size_t i = 0; i < end && i < _demonstrationRequests.size();) {
    DemonstrationRequest& request = _demonstrationRequests[i];
    const auto drop = [&](const char* warning) {
      if (warning) engine::Debug::LogWarning(std::string("CameraService: camera demonstration dropped: ") + warning);
      _demonstrationRequests.erase(_demonstrationRequests.begin() + static_cast<std::ptrdiff_t>(i));
      --end;
    };
    if (request.CancellationToken.IsCancellationRequested()) {
      drop(nullptr);
      continue;
    }
    // A condition whose object has died can no longer be met, so its request is dropped instead of
    // waiting forever. A request with no condition set skips both condition tests.
    if (request.CanHandleDelay.IsSet() && !request.CanHandleDelay.IsAlive()) {
      drop("the object of its condition is gone");
      continue;
    }
    if (!request.Transform) {
      drop("its point is gone");
      continue;
    }
    // An unmet condition also holds the delay, which counts down only in calls where the condition
    // is true.
    if (request.CanHandleDelay.IsSet() && !request.CanHandleDelay.Invoke()) {
      ++i;
      continue;
    }
    // The condition may have added requests and so moved the queue: reach this one again by position.
    DemonstrationRequest& current = _demonstrationRequests[i];
    // A delay of 0.05 with steps of 0.02 goes to 0.03, 0.01 and -0.01, so the request is ready on
    // the third call. The countdown goes on during another show, so a request can be ready as soon
    // as that one ends.
    if (current.Delay > 0) current.Delay -= deltaTime;
    if (current.Delay > 0 || InDemonstration()) {
      ++i;
      continue;
    }
    // Moved out and erased before the show begins, because listeners to DemonstrationStarted may
    // add requests and reallocate the queue, leaving a reference into it dangling.
    DemonstrationRequest started = std::move(current);
    _demonstrationRequests.erase(_demonstrationRequests.begin() + static_cast<std::ptrdiff_t>(i));
    --end;
    // Has to precede ShowAsync, which reads the blend time back from the brain to know how long to
    // wait for the arrival. It stays in force after the show until something sets another.
    SetBlendTime(started.BlendTime);
    ShowAsync(started.Transform, started.CancellationToken, started.ShowTime, std::move(started.CameraArrived))
        .Forget();
  }
}

engine::VirtualCamera* CameraService::CurrentVirtualCamera() const { return _currentVirtualCamera.Get(); }

// Redirects SetTarget, Follow and LookAt only. The new camera does not take over the old one's
// target, and zooming still acts on the main camera's offsets.
void CameraService::SetCurrentVirtualCamera(engine::VirtualCamera* camera) { _currentVirtualCamera = camera; }

}  // namespace Scripts::Core::Services::CameraService
