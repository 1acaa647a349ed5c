/*
 * Drives CameraService on real camera objects in a fresh world and checks its two jobs: easing the
 * main camera's offsets towards a zoom preset, and showing a point on a second virtual camera for
 * a while. Frames pass only when a test ticks the world, a quarter of a second each, so offsets
 * and frame numbers can be worked out by hand. A show started with ShowAsync goes on by itself as
 * the world ticks. Queued requests also need the service's frame step, which DriveFrames installs.
 * The started and finished events write their frame into a log that the tests compare.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Async/Async.h"
#include "Engine/CameraRig/CameraBrain.h"
#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Core/Services/InputService/JoystickInputService.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Core::Services::CameraService {
namespace {

using engine::Vector3;
using InputService::JoystickInputService;
using InputService::Interfaces::InputBlocker;
using Request = CameraService::DemonstrationRequest;

constexpr float kDt = 0.25f;  // exact in binary, so waits end on known frames

// Compares each axis on its own, so a failure names the component that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Builds the JSON of a zoom preset for Set. std::to_string writes six decimals, which is ample for
// the offsets used here.
std::string Preset(Vector3 follow, Vector3 aim) {
  auto v = [](Vector3 p) {
    return "{\"x\":" + std::to_string(p.x) + ",\"y\":" + std::to_string(p.y) + ",\"z\":" + std::to_string(p.z) + "}";
  };
  return "{\"_followOffset\":" + v(follow) + ",\"_aimOffset\":" + v(aim) + "}";
}

// The game scope's frame step, in Update as the scope runs it.
class FrameStep : public engine::Behaviour {
 public:
  // A raw pointer that is not cleared when the service goes, so a test that drives frames has to
  // keep the service alive while it ticks.
  CameraService* service = nullptr;
  void Update() override {
    if (!service) return;
    // Run comes first: it handles the queued requests and eases the zoom, and ManualUpdate then
    // places the camera from the result. In the reverse order the camera would lag one frame
    // behind.
    service->Run(engine::Time::deltaTime());
    service->ManualUpdate();
  }
};

// A scene object that owns a request's condition and arrival step.
class Building : public engine::Behaviour {
 public:
  // Counts its calls, so a test can tell a request that was dropped unasked from one whose
  // condition said no.
  bool CanShow() {
    ++conditionCalls;
    return canShow;
  }
  void Reveal() { ++revealed; }

  bool canShow = true;
  int conditionCalls = 0;
  int revealed = 0;
};

class CameraServiceTest : public ::testing::Test {
 protected:
  CameraServiceTest() {
    settings = world.Service<engine::AssetDatabase>().Add("settings", std::make_unique<GameSettings>()).Get();
    // The presets differ from one another in both follow and aim offset, so a method that picks
    // the wrong one cannot pass by accident.
    Set("_defaultZoom", Preset({0, 10, -10}, {0, 1, 0}));
    Set("_towerDefenceZoom", Preset({0, 20, -20}, {0, 2, 0}));
    Set("_weaponShopZoom", Preset({0, 4, -3}, {0, 0, 1}));
    Set("_playerUpgradesZoom", Preset({3, 4, 0}, {1, 0, 0}));

    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    brain = cameraObject->AddComponent<engine::CameraBrain>();
    // In manual mode the camera moves only when the service's ManualUpdate is called, which lets a
    // test look at the state before and after.
    brain->SetUpdateMode(engine::BrainUpdateMode::Manual);
    // One second, or four ticks; the frame numbers expected in the show tests are built on it.
    brain->SetDefaultBlendTime(1);

    mainCamera = MakeVirtualCamera("Main Virtual Camera", 10, true);
    // Starts switched off but outranks the main camera, 20 against 10. Activating its object is
    // therefore enough to take over the view, and deactivating it gives the view back.
    demonstrationCamera = MakeVirtualCamera("Demonstration Virtual Camera", 20, false);
    hero = engine::GameObject::Create("Hero")->transform();
    // Away from the origin, so that a camera which ignored its target would be noticed: hero (5,
    // 0, 0) plus offset (0, 10, -10) gives (5, 10, -10).
    hero->SetPosition({5, 0, 0});
    point = engine::GameObject::Create("Point")->transform();
    point->SetPosition({-20, 0, 30});
    otherPoint = engine::GameObject::Create("Other Point")->transform();
    otherPoint->SetPosition({40, 0, 0});

    service = std::make_unique<CameraService>(*camera, *brain, *mainCamera, *demonstrationCamera, *settings);
    // As the application scope and then the game scope set it up.
    service->SetDefaultZoom();
    // SetDefaultZoom only chooses the target offsets; this applies them at once. Without it the
    // zoom tests would start from wherever the new components stand.
    service->LerpZoomImmediate();
    service->ResetDemonstrationCamera();
    service->ApplyDefaultZoomToDemonstrationCamera();
    service->SetTarget(hero);

    // Entries look like "started 4", so one comparison checks the order of events and their frames
    // together.
    service->DemonstrationStarted.Subscribe([this] { log.push_back("started " + Frame()); });
    service->DemonstrationFinished.Subscribe([this] { log.push_back("finished " + Frame()); });
  }

  engine::VirtualCamera* MakeVirtualCamera(const char* name, int priority, bool aim) {
    engine::GameObject* object = engine::GameObject::Create(name);
    auto* virtualCamera = object->AddComponent<engine::VirtualCamera>();
    virtualCamera->SetPriority(priority);
    // Without damping the camera stands exactly at target plus offset. With damping, the positions
    // expected below would be reached only gradually.
    object->AddComponent<engine::FollowOffset>()->SetDamping({0, 0, 0});
    // The aim part is optional; leaving it out gives a camera whose follow offset alone can be
    // eased.
    if (aim) object->AddComponent<engine::AimOffset>();
    return virtualCamera;
  }

  // The assertion returns only from this helper: a field that fails to set marks the test as
  // failed, but the test body still runs on.
  void Set(const char* field, const std::string& json) { ASSERT_TRUE(engine::SetField(*settings, field, json).Ok()); }
  // Starts the game scope's frame step; from the next frame on each tick runs it.
  void DriveFrames() { engine::GameObject::Create("Scope")->AddComponent<FrameStep>()->service = service.get(); }
  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }
  static std::string Frame() { return std::to_string(engine::Time::frameCount()); }
  bool DemonstrationCameraOn() const { return demonstrationCamera->gameObject()->activeSelf(); }
  Vector3 MainFollowOffset() const { return mainCamera->GetComponent<engine::FollowOffset>()->followOffset(); }
  Vector3 MainAimOffset() const { return mainCamera->GetComponent<engine::AimOffset>()->offset(); }

  // Ties the whole request to one owner: destroying it cancels the token, and both callbacks are
  // bound to it. Tests that need these lifetimes apart replace a single field afterwards.
  Request MakeRequest(engine::Transform* shown, Building* owner, float delay, float blend, float show) {
    Request request;
    request.Transform = shown;
    request.Delay = delay;
    request.BlendTime = blend;
    request.ShowTime = show;
    request.CancellationToken = owner->destroyCancellationToken();
    request.CanHandleDelay = HandleCallback<bool>(owner, &Building::CanShow);
    request.CameraArrived = HandleCallback<void>(owner, &Building::Reveal);
    return request;
  }

  engine::World world;
  std::vector<std::string> log;
  GameSettings* settings = nullptr;
  engine::Camera* camera = nullptr;
  engine::CameraBrain* brain = nullptr;
  engine::VirtualCamera* mainCamera = nullptr;
  engine::VirtualCamera* demonstrationCamera = nullptr;
  engine::Transform* hero = nullptr;
  engine::Transform* point = nullptr;
  engine::Transform* otherPoint = nullptr;
  std::unique_ptr<CameraService> service;  // after the world: goes first
};

// ---- zoom ----

TEST_F(CameraServiceTest, StartsAtTheDefaultZoomAndFollowsTheHero) {
  ExpectNear(MainFollowOffset(), {0, 10, -10});
  ExpectNear(MainAimOffset(), {0, 1, 0});
  EXPECT_FALSE(DemonstrationCameraOn());
  ExpectNear(demonstrationCamera->GetComponent<engine::FollowOffset>()->followOffset(), {0, 10, -10});
  EXPECT_EQ(service->CurrentVirtualCamera(), mainCamera);
  EXPECT_EQ(service->Camera.Get(), camera);

  // The brain is manual, so until this call it has neither picked a camera nor moved one.
  service->ManualUpdate();
  EXPECT_EQ(brain->ActiveVirtualCamera(), mainCamera);
  ExpectNear(camera->transform()->position(), {5, 10, -10});
}

TEST_F(CameraServiceTest, ZoomPresetsAreEasedFrameByFrame) {
  struct Case {
    const char* name;
    void (CameraService::*set)();
    Vector3 follow, aim;
  };
  const std::vector<Case> cases{
      {"tower defence", &CameraService::SetTowerDefenceZoom, {0, 20, -20}, {0, 2, 0}},
      {"weapon shop", &CameraService::SetWeaponShopZoom, {0, 4, -3}, {0, 0, 1}},
      {"player upgrades", &CameraService::SetPlayerUpgradesZoom, {3, 4, 0}, {1, 0, 0}},
      {"default", &CameraService::SetDefaultZoom, {0, 10, -10}, {0, 1, 0}},
  };
  // The cases form a chain: each starts from the offsets at which the one before it ended, so the
  // order in the list decides which turn is tested.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (service.get()->*c.set)();
    // Choosing a preset changes the targets at once, while the camera's own offsets move only in
    // the steps below.
    ExpectNear(service->TargetFollowOffset(), c.follow);
    ExpectNear(service->TargetAimOffset(), c.aim);
    // Each frame spherically a quarter of the way (ZoomSpeed 1 x 0.25 s): direction turned, length lerped.
    Vector3 follow = MainFollowOffset(), aim = MainAimOffset();
    // Each step covers a quarter of what is left, not of the whole way, so the expected value is
    // carried from frame to frame. After three steps 0.75 cubed, about 0.42 of the way, still
    // remains.
    for (int frame = 0; frame < 3; ++frame) {
      service->LerpZoom(kDt);
      follow = Vector3::Slerp(follow, c.follow, 0.25f);
      aim = Vector3::Slerp(aim, c.aim, 0.25f);
      ExpectNear(MainFollowOffset(), follow);
      ExpectNear(MainAimOffset(), aim);
    }
    // Finishes the move, so the next case starts exactly at this preset.
    service->LerpZoomImmediate();
    ExpectNear(MainFollowOffset(), c.follow);
  }
}

TEST_F(CameraServiceTest, ZoomTurnsTheOffsetInsteadOfCuttingAcross) {
  // Puts the camera straight at its starting offset; SetZoom on the next line only names the
  // target. The two are a right angle apart and of different length, so turning and stretching can
  // both be seen.
  service->SetZoomImmediate(ZoomPreset({10, 0, 0}, {0, 0, 0}));
  service->SetZoom(ZoomPreset({0, 20, 0}, {0, 0, 0}));
  service->LerpZoom(0.5f);
  // Half-way in angle (45 degrees) and in length (15), not the straight-line midpoint (5, 10, 0).
  const float side = 15.0f * std::sqrt(0.5f);
  ExpectNear(MainFollowOffset(), {side, side, 0});
}

TEST_F(CameraServiceTest, ZoomStepIsClampedAndNeverOvershoots) {
  // Changed after the service was built and still expected to count, so the speed has to be read
  // from the settings at each step.
  Set("_zoomSpeed", "10");
  service->SetTowerDefenceZoom();
  service->LerpZoom(kDt);  // t = 2.5, clamped to 1
  ExpectNear(MainFollowOffset(), {0, 20, -20});
  // A further step at the target must leave the offset where it is.
  service->LerpZoom(kDt);
  ExpectNear(MainFollowOffset(), {0, 20, -20});
}

TEST_F(CameraServiceTest, FrameStepCarriesTheZoomToTheCamera) {
  service->SetTowerDefenceZoom();
  DriveFrames();
  // A single frame has to do both parts: ease the offset by a quarter and place the camera with
  // the new value, not with that of the frame before.
  Tick(1);
  const Vector3 offset = MainFollowOffset();
  ExpectNear(offset, Vector3::Slerp({0, 10, -10}, {0, 20, -20}, 0.25f));
  ExpectNear(camera->transform()->position(), hero->position() + offset);
}

TEST_F(CameraServiceTest, WithEasingOffOnlyAnImmediateZoomMoves) {
  Set("_lerpZoom", "false");
  service->SetTowerDefenceZoom();
  // Ten steps would bring an eased zoom most of the way, so an offset that has not moved shows
  // that the switch is honoured.
  for (int i = 0; i < 10; ++i) service->LerpZoom(kDt);
  ExpectNear(MainFollowOffset(), {0, 10, -10});
  ExpectNear(MainAimOffset(), {0, 1, 0});
  // The immediate call ignores the switch; with easing off it is the only way for a new preset to
  // reach the camera.
  service->LerpZoomImmediate();
  ExpectNear(MainFollowOffset(), {0, 20, -20});
  ExpectNear(MainAimOffset(), {0, 2, 0});
}

TEST_F(CameraServiceTest, MainCameraWithoutAimOffsetStillEasesItsFollowOffset) {
  // Has a follow offset but no aim offset. A second service is built around it, sharing the brain
  // and the demonstration camera with the first.
  engine::VirtualCamera* bare = MakeVirtualCamera("Bare", 5, false);
  CameraService other(*camera, *brain, *bare, *demonstrationCamera, *settings);
  other.SetZoomImmediate(settings->DefaultZoom());
  other.SetTowerDefenceZoom();
  other.LerpZoom(kDt);
  ExpectNear(bare->GetComponent<engine::FollowOffset>()->followOffset(),
             Vector3::Slerp({0, 10, -10}, {0, 20, -20}, 0.25f));
  other.LerpZoomImmediate();
  // The missing part must stay missing: the service skips it and does not add one of its own.
  EXPECT_EQ(bare->GetComponent<engine::AimOffset>(), nullptr);
}

TEST_F(CameraServiceTest, BlendTimeCanBeChangedAndRestored) {
  service->SetBlendTime(3);
  EXPECT_FLOAT_EQ(service->GetBlendTime(), 3);
  // The time goes straight to the brain, so the service and the brain must agree on it.
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 3);
  // Back to 1, the blend time the fixture gave the brain.
  service->SetDefaultBlendTime();
  EXPECT_FLOAT_EQ(service->GetBlendTime(), 1);
}

// ---- demonstrations ----

engine::Task<void> ShowAndNote(CameraService* service, engine::Transform* shown, engine::CancellationToken token,
                               float showTime, std::vector<std::string>* log) {
  // Resumes when the show is over, so the entry below records the frame in which a waiting caller
  // gets control back. The service and the log are held by pointer and have to outlive the wait.
  co_await service->ShowAsync(shown, token, showTime);
  log->push_back("returned " + std::to_string(engine::Time::frameCount()));
}

TEST_F(CameraServiceTest, ShowBlendsInWaitsThenSwitchesOff) {
  Tick(1);  // frame 1
  // Lets the brain settle on the main camera first, so that it has something to blend from when
  // the show begins.
  service->ManualUpdate();
  Building* owner = engine::GameObject::Create("Owner")->AddComponent<Building>();
  // The callback is bound to the owner and notes its frame, which separates the end of the
  // blend-in from the end of the show.
  service->ShowAsync(point, {}, 2, HandleCallback<void>::Bind(owner, [this](Building& b) {
    b.Reveal();
    log.push_back("arrived " + Frame());
  })).Forget();

  // Checked without a tick in between: the count, the started event and the camera switch all
  // happen inside the call to ShowAsync, before its first wait.
  EXPECT_TRUE(service->InDemonstration());
  EXPECT_EQ(service->DemonstrationCount(), 1);
  EXPECT_TRUE(DemonstrationCameraOn());
  EXPECT_EQ(demonstrationCamera->follow(), point);
  EXPECT_EQ(demonstrationCamera->lookAt(), point);
  service->ManualUpdate();
  EXPECT_EQ(brain->ActiveVirtualCamera(), demonstrationCamera);
  EXPECT_TRUE(brain->IsBlending());

  // The blend-in wait (1 s = 4 frames) still counts as a running show.
  for (int frame = 2; frame <= 4; ++frame) {
    Tick(1);
    EXPECT_TRUE(service->InDemonstration()) << "frame " << frame;
  }
  Tick(1);  // frame 5: arrived
  Tick(8);  // frame 13: 2 s later, finished
  EXPECT_EQ(log, (std::vector<std::string>{"started 1", "arrived 5", "finished 13"}));
  EXPECT_EQ(owner->revealed, 1);
  EXPECT_FALSE(service->InDemonstration());
  EXPECT_FALSE(DemonstrationCameraOn());
  // Switching the object off is not enough for the view; the brain goes back to the main camera at
  // its next update.
  service->ManualUpdate();
  EXPECT_EQ(brain->ActiveVirtualCamera(), mainCamera);
}

TEST_F(CameraServiceTest, AwaitingCallerResumesWhenTheShowEnds) {
  Tick(1);
  // Started in frame 1, with four frames of blend-in and two of showing, it ends in frame 7. The
  // finished event comes before the caller resumes, within the same frame.
  ShowAndNote(service.get(), point, {}, 0.5f, &log).Forget();
  Tick(6);
  EXPECT_EQ(log, (std::vector<std::string>{"started 1", "finished 7", "returned 7"}));
}

// Both shows share one demonstration camera. Each lasts 4 + 8 frames, so they end in frames 13 and
// 15, and the first to end switches the camera off while the second still counts as running.
TEST_F(CameraServiceTest, OverlappingShowsCountAndTheFirstToEndSwitchesTheCameraOff) {
  Tick(1);
  service->ShowAsync(point, {}, 2).Forget();    // ends in frame 13
  Tick(2);                                      // frame 3
  service->ShowAsync(otherPoint, {}, 2).Forget();  // ends in frame 15
  EXPECT_EQ(service->DemonstrationCount(), 2);
  EXPECT_EQ(demonstrationCamera->follow(), otherPoint) << "the latest point is shown";

  Tick(10);  // frame 13
  EXPECT_EQ(service->DemonstrationCount(), 1);
  EXPECT_TRUE(service->InDemonstration());
  EXPECT_FALSE(DemonstrationCameraOn());
  Tick(2);  // frame 15
  EXPECT_EQ(service->DemonstrationCount(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"started 1", "started 3", "finished 13", "finished 15"}));
}

// Input wired to the shows as the game scope wires it.
class CameraServiceInputTest : public CameraServiceTest {
 protected:
  // The base constructor has already built the service, so these listeners come after the ones
  // that write the log.
  CameraServiceInputTest() {
    joystick = engine::GameObject::Create("Joystick")->AddComponent<engine::Joystick>();
    input = std::make_unique<JoystickInputService>(*joystick);
    service->DemonstrationStarted.Subscribe([this] { input->DisableInput(InputBlocker::CameraDemonstration); });
    service->DemonstrationFinished.Subscribe([this] {
      // Input returns only with the last of several overlapping shows. This relies on the count
      // being lowered before the finished event is raised; otherwise it would still read 1 here
      // and input would stay off.
      if (service->DemonstrationCount() <= 0) input->EnableInput(InputBlocker::CameraDemonstration);
    });
  }
  engine::Joystick* joystick = nullptr;
  std::unique_ptr<JoystickInputService> input;
};

TEST_F(CameraServiceInputTest, CancelledShowStillEndsAndGivesInputBack) {
  struct Case {
    const char* name;
    int cancelAfterFrames;  // the blend-in wait ends after 4 frames, the show 8 later
  };
  // Two frames fall inside the four-frame blend-in, and seven fall inside the eight frames of
  // showing that follow. Each case must end with no show running, since the next one reuses the
  // same service and input.
  for (const Case& c : {Case{"during the blend-in", 2}, Case{"while shown", 7}}) {
    SCOPED_TRACE(c.name);
    log.clear();
    // A new source for each case, because a cancelled one stays cancelled.
    engine::CancellationTokenSource source;
    service->ShowAsync(point, source.Token(), 2).Forget();
    EXPECT_FALSE(input->IsInputEnabled());
    EXPECT_FALSE(joystick->gameObject()->activeSelf());

    Tick(c.cancelAfterFrames);
    source.Cancel();
    // The cancelled wait gets one frame in which to end and clean up.
    Tick(1);
    EXPECT_EQ(service->DemonstrationCount(), 0);
    EXPECT_FALSE(DemonstrationCameraOn());
    // Started and finished, once each: a cancelled show still raises its finished event, and
    // giving input back depends on that.
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(input->IsInputEnabled());
    EXPECT_TRUE(joystick->gameObject()->activeSelf());
  }
}

TEST_F(CameraServiceInputTest, CancellingOneOfTwoShowsLeavesTheOtherOnScreenAndInputOff) {
  engine::CancellationTokenSource first;
  service->ShowAsync(point, first.Token(), 2).Forget();
  service->ShowAsync(otherPoint, {}, 2).Forget();
  Tick(2);
  first.Cancel();
  Tick(1);
  EXPECT_EQ(service->DemonstrationCount(), 1);
  // Unlike a show that runs to its end, one that is cancelled during its blend-in leaves the
  // camera on as long as another is running.
  EXPECT_TRUE(DemonstrationCameraOn());
  EXPECT_FALSE(input->IsInputEnabled());

  // The second show takes twelve frames in all and three have passed, so it is certainly over
  // after these.
  Tick(12);
  EXPECT_EQ(service->DemonstrationCount(), 0);
  EXPECT_FALSE(DemonstrationCameraOn());
  EXPECT_TRUE(input->IsInputEnabled());
}

// Each blocker is lifted only by its own reason. The show ends after 4 + 2 frames, well within the
// eight ticks, but the message window still holds input back.
TEST_F(CameraServiceInputTest, ShowEndingUnderAWindowLeavesInputOff) {
  service->ShowAsync(point, {}, 0.5f).Forget();
  input->DisableInput(InputBlocker::MessageWindow);
  Tick(8);
  EXPECT_FALSE(service->InDemonstration());
  EXPECT_FALSE(input->IsInputEnabled());
  input->EnableInput(InputBlocker::MessageWindow);
  EXPECT_TRUE(input->IsInputEnabled());
}

TEST_F(CameraServiceTest, QueuedShowsStartInOrderWithTheirBlendTime) {
  Building* first = engine::GameObject::Create("First")->AddComponent<Building>();
  Building* second = engine::GameObject::Create("Second")->AddComponent<Building>();
  // Both delays end in the same frame; the second waits for the first show to end.
  service->AddDemonstrationRequest(MakeRequest(point, first, 1, 0.5f, 1));
  // The same delay with half the blend time, so that the brain's blend time later tells which of
  // the two shows is running.
  service->AddDemonstrationRequest(MakeRequest(otherPoint, second, 1, 0.25f, 1));
  EXPECT_TRUE(service->HasDelayedDemonstrations());
  DriveFrames();

  Tick(4);  // frames 1-4: the delays run down, the first starts in frame 4
  EXPECT_EQ(log, (std::vector<std::string>{"started 4"}));
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 0.5f);
  EXPECT_EQ(demonstrationCamera->follow(), point);
  // The second request has served its delay too, but it stays in the queue until the first show is
  // over.
  EXPECT_TRUE(service->HasDelayedDemonstrations());

  Tick(2);  // blend 0.5 s: arrived in frame 6
  EXPECT_EQ(first->revealed, 1);
  EXPECT_EQ(second->revealed, 0);
  Tick(4);  // frame 10: the first ends (after the frame step), the second starts in frame 11
  EXPECT_EQ(log, (std::vector<std::string>{"started 4", "finished 10"}));
  Tick(1);
  EXPECT_EQ(log, (std::vector<std::string>{"started 4", "finished 10", "started 11"}));
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 0.25f);
  EXPECT_EQ(demonstrationCamera->follow(), otherPoint);
  EXPECT_FALSE(service->HasDelayedDemonstrations());

  // One frame of blend-in and four of showing, counted from frame 11, end in frame 16, so six
  // ticks are enough.
  Tick(6);
  EXPECT_EQ(second->revealed, 1);
  EXPECT_FALSE(service->InDemonstration());
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 0.25f) << "the queued show's blend time stays";
}

TEST_F(CameraServiceTest, QueuedDelayIsFrozenWhileTheConditionFails) {
  Building* owner = engine::GameObject::Create("Owner")->AddComponent<Building>();
  // The delay must not run down while the condition says no, however many frames go by.
  owner->canShow = false;
  service->AddDemonstrationRequest(MakeRequest(point, owner, 1, 1, 1));
  DriveFrames();
  Tick(20);
  EXPECT_TRUE(service->HasDelayedDemonstrations());
  EXPECT_TRUE(log.empty());
  // Asked exactly once in each of the twenty frames, although the answer does not change.
  EXPECT_EQ(owner->conditionCalls, 20);

  owner->canShow = true;
  // Three frames use up 0.75 s of the one-second delay; the fourth completes it, so the show
  // starts in frame 24.
  Tick(3);
  EXPECT_TRUE(log.empty()) << "the whole delay is still to run";
  Tick(1);
  EXPECT_EQ(log, (std::vector<std::string>{"started 24"}));
}

TEST_F(CameraServiceTest, QueuedShowWaitsForARunningShow) {
  Building* owner = engine::GameObject::Create("Owner")->AddComponent<Building>();
  DriveFrames();
  Tick(1);
  service->ShowAsync(otherPoint, {}, 1).Forget();  // started 1, ends in frame 9
  // With a delay of 0 it could start in the very next frame, so only the running show holds it
  // back.
  service->AddDemonstrationRequest(MakeRequest(point, owner, 0, 1, 1));
  Tick(8);
  EXPECT_EQ(log, (std::vector<std::string>{"started 1", "finished 9"}));
  // The running show ends after the queue has been handled for frame 9, so the request gets its
  // turn in frame 10.
  Tick(1);
  EXPECT_EQ(log, (std::vector<std::string>{"started 1", "finished 9", "started 10"}));
}

TEST_F(CameraServiceTest, CancelledRequestIsDroppedBeforeItsConditionIsAsked) {
  Building* owner = engine::GameObject::Create("Owner")->AddComponent<Building>();
  engine::CancellationTokenSource source;
  Request request = MakeRequest(point, owner, 1, 1, 1);
  // Replaces the owner's token with one that the test cancels by itself. The owner stays alive and
  // could still be asked, which gives the call count of 0 its meaning.
  request.CancellationToken = source.Token();
  service->AddDemonstrationRequest(std::move(request));
  source.Cancel();
  service->HandleDemonstrationRequests(kDt);
  EXPECT_FALSE(service->HasDelayedDemonstrations());
  EXPECT_EQ(owner->conditionCalls, 0);
}

TEST_F(CameraServiceTest, RequestOfADestroyedOwnerIsDroppedWithoutCallingIntoIt) {
  Building* owner = engine::GameObject::Create("Owner")->AddComponent<Building>();
  service->AddDemonstrationRequest(MakeRequest(point, owner, 1, 1, 1));
  DriveFrames();
  Tick(2);
  // Destroying the owner cancels the token the request carries. Only two of the four delay frames
  // have passed, so the show would start during the ten ticks that follow if the request were
  // kept.
  engine::Object::Destroy(owner->gameObject());
  Tick(10);
  EXPECT_FALSE(service->HasDelayedDemonstrations());
  EXPECT_TRUE(log.empty());
}

TEST_F(CameraServiceTest, RequestWhoseConditionOrPointIsGoneIsDroppedWithAWarning) {
  struct Case {
    const char* name;
    bool destroyConditionOwner;
    const char* warning;
  };
  for (const Case& c : {Case{"condition", true, "CameraService: camera demonstration dropped: the object of its condition is gone"},
                        Case{"point", false, "CameraService: camera demonstration dropped: its point is gone"}}) {
    SCOPED_TRACE(c.name);
    // Token, condition and point belong to three different objects. The token therefore stays
    // uncancelled, and the drop can only be due to the one object that is destroyed.
    Building* tokenOwner = engine::GameObject::Create("Token Owner")->AddComponent<Building>();
    Building* conditionOwner = engine::GameObject::Create("Registry")->AddComponent<Building>();
    engine::Transform* shown = engine::GameObject::Create("Shown")->transform();
    Request request = MakeRequest(shown, tokenOwner, 0, 1, 1);
    request.CanHandleDelay = HandleCallback<bool>(conditionOwner, &Building::CanShow);
    service->AddDemonstrationRequest(std::move(request));
    engine::Object::DestroyImmediate(c.destroyConditionOwner ? conditionOwner->gameObject() : shown->gameObject());

    // Opened after the destruction, so only messages from handling the requests are captured.
    engine::LogCapture capture;
    // The delay is 0, so a single call is enough to reach the decision.
    service->HandleDemonstrationRequests(kDt);
    EXPECT_FALSE(service->HasDelayedDemonstrations());
    EXPECT_FALSE(service->InDemonstration());
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, c.warning));
  }
}

TEST_F(CameraServiceTest, ArrivalOfADestroyedObjectIsSkipped) {
  Building* owner = engine::GameObject::Create("Owner")->AddComponent<Building>();
  Building* revealed = engine::GameObject::Create("Revealed")->AddComponent<Building>();
  // The token and the arrival callback have different owners, so destroying the callback's object
  // does not cancel the show.
  service->ShowAsync(point, owner->destroyCancellationToken(), 1, HandleCallback<void>(revealed, &Building::Reveal))
      .Forget();
  engine::Object::Destroy(revealed->gameObject());
  Tick(12);
  // Started and finished: the show runs its full 4 + 4 frames and only the arrival call is left
  // out.
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(service->InDemonstration());
}

TEST_F(CameraServiceTest, ShowOfAMissingPointShowsNothing) {
  engine::LogCapture capture;
  service->ShowAsync(nullptr, {}, 1).Forget();
  // The missing point is noticed before anything begins, so the count stays at 0 and neither event
  // is raised. Listeners that switch input off are therefore not disturbed.
  EXPECT_FALSE(service->InDemonstration());
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "CameraService: the point of a camera demonstration is gone; nothing is shown"));
}

TEST_F(CameraServiceTest, ShowOutlivingTheServiceEndsWithoutTouchingIt) {
  service->ShowAsync(point, {}, 1).Forget();
  Tick(2);
  // Two of the four blend-in frames have passed, so the show is suspended in its first wait when
  // the service goes.
  service.reset();
  Tick(10);  // under the sanitizers: the resumed show must not reach the freed service
  EXPECT_TRUE(DemonstrationCameraOn()) << "nothing ran after the service went";
}

TEST_F(CameraServiceTest, RequestAddedByAShowListenerWaitsForTheNextFrame) {
  Building* owner = engine::GameObject::Create("Owner")->AddComponent<Building>();
  bool added = false;
  service->DemonstrationStarted.Subscribe([&] {
    // The second show would raise the same event when it starts; the flag keeps the listener from
    // adding another request each time.
    if (added) return;
    added = true;
    service->AddDemonstrationRequest(MakeRequest(otherPoint, owner, 0, 1, 0));
  });
  service->AddDemonstrationRequest(MakeRequest(point, owner, 0, 1, 0));
  // With no delay the first show starts inside this call, so the listener adds to the queue while
  // the queue is being handled.
  service->HandleDemonstrationRequests(kDt);
  EXPECT_EQ(service->DemonstrationCount(), 1);
  EXPECT_TRUE(service->HasDelayedDemonstrations());
  // Only the first request was asked: the new one was not looked at in the pass that added it.
  EXPECT_EQ(owner->conditionCalls, 1);
}

}  // namespace
}  // namespace Scripts::Core::Services::CameraService
