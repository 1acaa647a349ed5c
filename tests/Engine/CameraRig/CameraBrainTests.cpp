/*
 * Drives a camera brain by hand and checks which virtual camera it picks, how it blends from one
 * shot to the next, and how follow, aim and lens settings reach the real camera. GoogleTest builds
 * a fresh fixture, and so a fresh world, for each of the fixture's tests, and time advances by the
 * steps a test passes in. The update that notices a switch starts the blend at zero elapsed time,
 * so the tests run one short frame first and then the frame whose length counts. The last two
 * tests use no fixture: one checks the blend curves alone, the other fills the same settings from
 * JSON text.
 */
#include "Engine/CameraRig/CameraBrain.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/CameraRig/CameraRigTypes.h"
#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Rendering/Camera.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float tol, const std::string& label = {}) {
  EXPECT_NEAR(a.x, b.x, tol) << label;
  EXPECT_NEAR(a.y, b.y, tol) << label;
  EXPECT_NEAR(a.z, b.z, tol) << label;
}

// A camera with a brain ticked by hand, and two fixed virtual cameras: Main at the origin, Show at
// x = 10 (off until a test switches it on), equal priority.
class CameraBrainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* cameraGo = GameObject::Create("Main Camera");
    cameraGo->SetTag("MainCamera");
    camera = cameraGo->AddComponent<Camera>();
    brain = cameraGo->AddComponent<CameraBrain>();
    // Manual mode keeps world.Tick from moving the brain, so a test decides exactly when it
    // updates.
    brain->SetUpdateMode(BrainUpdateMode::Manual);
    // Linear over 2 s makes expected positions easy to work out: on the 10 units between Main and
    // Show, 0.5 s is worth 2.5 units.
    brain->SetDefaultBlend({CameraBlendStyle::Linear, 2.0f});
    // Records one line per switch. The outgoing camera is null for the first activation, which
    // shows up as "Main from null".
    brain->activated.Subscribe([this](VirtualCamera* in, VirtualCamera* out) {
      activations.push_back(NameOf(in) + " from " + NameOf(out));
    });
    main = MakeVirtual("Main", {0, 0, 0});
    show = MakeVirtual("Show", {10, 0, 0});
    // Show has to be off before the first frame: at equal priority the camera enabled later wins,
    // so it would take over from Main at once.
    show->SetEnabled(false);
  }
  VirtualCamera* MakeVirtual(const char* name, const Vector3& position) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    return go->AddComponent<VirtualCamera>();
  }
  // One frame of the game: the loop, then the game's own brain update.
  void Frame(float dt) {
    // The tick comes first because it brings in the dt that the brain's update then uses to
    // advance a blend.
    world.Tick(dt);
    brain->ManualUpdate();
  }
  Vector3 cameraPosition() const { return camera->transform()->position(); }

  World world;
  Camera* camera = nullptr;
  CameraBrain* brain = nullptr;
  VirtualCamera* main = nullptr;
  VirtualCamera* show = nullptr;
  std::vector<std::string> activations;
};

TEST_F(CameraBrainTest, BlendsToTheNewLiveCameraOverTheDefaultBlendTime) {
  Frame(0.5f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), main);
  EXPECT_FALSE(brain->IsBlending());  // the first live camera is a cut
  ExpectNear(cameraPosition(), {0, 0, 0}, 1e-5f);

  show->SetEnabled(true);  // same priority, enabled later: it wins
  struct Step {
    float dt;
    float x;
    bool blending;
  };
  // The first step only starts the blend, hence x = 0 after 0.5 s. The next four add 0.5 s each:
  // elapsed 0.5 of 2 s gives 10 * 0.25 = 2.5, and at 2 s the blend is over and IsBlending turns
  // false.
  const Step steps[] = {{0.5f, 0, true}, {0.5f, 2.5f, true}, {0.5f, 5, true}, {0.5f, 7.5f, true}, {0.5f, 10, false}};
  for (const Step& s : steps) {
    Frame(s.dt);
    ExpectNear(cameraPosition(), {s.x, 0, 0}, 1e-4f, "x " + std::to_string(s.x));
    EXPECT_EQ(brain->IsBlending(), s.blending) << s.x;
  }
  EXPECT_EQ(brain->ActiveVirtualCamera(), show);
  // Six frames have run, but the event fired just twice: once per switch, not once per frame.
  EXPECT_EQ(activations, (std::vector<std::string>{"Main from null", "Show from Main"}));
}

TEST_F(CameraBrainTest, BlendsBackFromADisabledCameraAndCutsWhenAsked) {
  Frame(0.1f);
  show->SetEnabled(true);
  brain->SetDefaultBlendTime(0);  // a zero time cuts
  Frame(0.1f);
  ExpectNear(cameraPosition(), {10, 0, 0}, 1e-5f);
  EXPECT_FALSE(brain->IsBlending());

  brain->SetDefaultBlendTime(1);
  show->SetEnabled(false);  // its last shot stays where it was
  // Notices that Show is gone and starts the blend; its 0.1 s does not count, which is why
  // blendElapsed is 0.25 below and not 0.35. A quarter of the way from 10 to 0 is 7.5.
  Frame(0.1f);
  Frame(0.25f);
  ExpectNear(cameraPosition(), {7.5f, 0, 0}, 1e-4f);
  EXPECT_FLOAT_EQ(brain->blendElapsed(), 0.25f);
  EXPECT_FLOAT_EQ(brain->blendDuration(), 1);

  // The Cut style overrides the time: the switch is immediate although 3 s are set.
  brain->SetDefaultBlend({CameraBlendStyle::Cut, 3});
  show->SetEnabled(true);
  Frame(0.1f);
  ExpectNear(cameraPosition(), {10, 0, 0}, 1e-5f);
  EXPECT_FALSE(brain->IsBlending());
  // A negative time is stored as zero.
  brain->SetDefaultBlendTime(-2);
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 0);
}

TEST_F(CameraBrainTest, SwitchingMidBlendBlendsFromWhereTheCameraIs) {
  Frame(0.1f);
  show->SetEnabled(true);
  Frame(0.1f);
  Frame(1.0f);  // halfway: x = 5
  ExpectNear(cameraPosition(), {5, 0, 0}, 1e-4f);
  // The new blend starts from the blended position, not from Show's own. Halfway from 5 to 0 is
  // 2.5; starting at Show's x = 10 would give 5.
  show->SetEnabled(false);  // back to Main, from x = 5
  Frame(0.1f);
  Frame(1.0f);
  ExpectNear(cameraPosition(), {2.5f, 0, 0}, 1e-4f);
}

TEST_F(CameraBrainTest, HigherPriorityWinsWhateverTheEnableOrder) {
  main->SetPriority(20);
  show->SetEnabled(true);
  Frame(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), main);
  show->SetPriority(30);
  Frame(0.1f);
  // The active camera is the incoming one from the first frame of the blend, although the picture
  // has not moved yet.
  EXPECT_EQ(brain->ActiveVirtualCamera(), show);
  EXPECT_TRUE(brain->IsLive(show));
  // Deactivating the whole object takes the camera out of the choice, just as disabling the
  // component does.
  show->gameObject()->SetActive(false);
  Frame(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), main);
}

TEST_F(CameraBrainTest, ManualModeMovesOnlyWhenTheGameTicksIt) {
  world.Tick(0.1f);
  world.Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), nullptr);
  brain->ManualUpdate();
  EXPECT_EQ(brain->ActiveVirtualCamera(), main);

  brain->SetUpdateMode(BrainUpdateMode::LateUpdate);
  show->SetEnabled(true);
  // With a zero blend time a single tick lands on Show; with the 2 s default this frame would
  // still be at x = 0.
  brain->SetDefaultBlendTime(0);
  world.Tick(0.1f);
  EXPECT_EQ(brain->ActiveVirtualCamera(), show);
  ExpectNear(cameraPosition(), {10, 0, 0}, 1e-5f);
}

TEST_F(CameraBrainTest, LensIsBlendedOntoTheCamera) {
  main->lens().fieldOfView = 40;
  show->lens().fieldOfView = 60;
  show->lens().orthographicSize = 9;
  Frame(0.1f);
  EXPECT_FLOAT_EQ(camera->fieldOfView(), 40);
  show->SetEnabled(true);
  Frame(0.1f);
  // One of two seconds, so weight 0.5: the field of view is midway between 40 and 60, and the
  // orthographic size midway between Main's default 5 and Show's 9.
  Frame(1.0f);
  EXPECT_NEAR(camera->fieldOfView(), 50, 1e-4f);
  EXPECT_NEAR(camera->orthographicSize(), 7, 1e-4f);
}

TEST_F(CameraBrainTest, FollowOffsetWithDampingAndAimOffset) {
  GameObject* hero = GameObject::Create("Hero");
  main->SetFollow(hero->transform());
  main->SetLookAt(hero->transform());
  auto* body = main->gameObject()->AddComponent<FollowOffset>();
  body->SetFollowOffset({0, 10, -10});
  // Zero damping makes the camera reach its offset in a single frame.
  body->SetDamping({0, 0, 0});
  Frame(0.1f);
  ExpectNear(cameraPosition(), {0, 10, -10}, 1e-5f);
  ExpectNear(camera->transform()->forward(), Vector3(0, -1, 1).normalized(), 1e-5f, "looks at the hero");
  ExpectNear(main->transform()->position(), {0, 10, -10}, 1e-5f, "the virtual camera moves too");

  // Damping 1 s: after 1 s of frames 1% of a jump is left.
  body->SetDamping({1, 1, 1});
  hero->transform()->SetPosition({100, 0, 0});
  // Ten frames of 0.1 s make up the 1 s damping time, so 1 of the 100 units is still missing.
  for (int i = 0; i < 10; ++i) Frame(0.1f);
  EXPECT_NEAR(cameraPosition().x, 99, 1e-2f);

  // The game eases the offsets; the aim offset moves where the camera looks.
  auto* aim = main->gameObject()->AddComponent<AimOffset>();
  // Damping goes back to zero so that the camera sits exactly at (100, 10, -10). With the aim
  // point raised to (100, 10, 0), the view direction is then straight along z.
  body->SetDamping({0, 0, 0});
  aim->SetOffset({0, 10, 0});
  Frame(0.1f);
  ExpectNear(camera->transform()->forward(), {0, 0, 1}, 1e-5f, "level with the aim point");

  // A follow target without a FollowOffset locks the position to it.
  body->SetEnabled(false);
  Frame(0.1f);
  ExpectNear(cameraPosition(), {100, 0, 0}, 1e-5f);
}

TEST(CameraBlendDefinitionTest, StyleCurves) {
  struct Case {
    CameraBlendStyle style;
    float t;
    float weight;
  };
  // The expected weights match simple powers of t: t² for EaseIn, t³ for HardIn, and 1 - (1 - t)²
  // and 1 - (1 - t)³ for the Out styles. EaseInOut fits 3t² - 2t³, which at 0.25 is 0.1875 -
  // 0.03125 = 0.15625. Cut has full weight even at 0, and t outside 0..1 is clamped.
  const Case cases[] = {
      {CameraBlendStyle::Cut, 0, 1},          {CameraBlendStyle::Linear, 0.25f, 0.25f},
      {CameraBlendStyle::EaseInOut, 0.5f, 0.5f}, {CameraBlendStyle::EaseInOut, 0.25f, 0.15625f},
      {CameraBlendStyle::EaseIn, 0.5f, 0.25f},   {CameraBlendStyle::EaseOut, 0.5f, 0.75f},
      {CameraBlendStyle::HardIn, 0.5f, 0.125f},  {CameraBlendStyle::HardOut, 0.5f, 0.875f},
      {CameraBlendStyle::Linear, 1.5f, 1},       {CameraBlendStyle::Linear, -1, 0},
  };
  for (const Case& c : cases) {
    CameraBlendDefinition d{c.style, 1};
    EXPECT_NEAR(d.Weight(c.t), c.weight, 1e-6f) << static_cast<int>(c.style) << " at " << c.t;
  }
  // The curve climbs to 2 at t = 1, so t = 0.75 would give 1.5 without the clamp.
  CameraBlendDefinition custom{CameraBlendStyle::Custom, 1, AnimationCurve::Linear(0, 0, 1, 2)};
  EXPECT_NEAR(custom.Weight(0.25f), 0.5f, 1e-6f);
  EXPECT_FLOAT_EQ(custom.Weight(0.75f), 1);  // clamped
  // An enum class has a fixed underlying type, so the cast of 42 is well defined and Weight itself
  // has to reject the value.
  CameraBlendDefinition bad{static_cast<CameraBlendStyle>(42), 1};
  EXPECT_THROW((void)bad.Weight(0.5f), ArgumentOutOfRangeException);
}

TEST(CameraRigContentTest, BlendAndLensAreContentFields) {
  World world;
  RegisterCameraRigTypes(world.Service<TypeRegistry>());
  auto* brain = GameObject::Create("Cam")->AddComponent<CameraBrain>();
  // Enum fields are given as numbers: 7 selects Custom here, and 1 selects Manual for _updateMode.
  // The curve is a list of [time, value] pairs.
  ASSERT_TRUE(SetField(*brain, "_defaultBlend",
                       R"({"style": 7, "time": 1.5, "customCurve": [[0, 0], [1, 1]]})"));
  ASSERT_TRUE(SetField(*brain, "_updateMode", "1"));
  EXPECT_EQ(brain->defaultBlend().style, CameraBlendStyle::Custom);
  EXPECT_FLOAT_EQ(brain->defaultBlendTime(), 1.5f);
  EXPECT_EQ(brain->defaultBlend().customCurve.length(), 2);
  EXPECT_EQ(brain->updateMode(), BrainUpdateMode::Manual);

  auto* vcam = GameObject::Create("V")->AddComponent<VirtualCamera>();
  // Only fieldOfView is named, so the other lens values must keep their defaults, such as the
  // orthographic size of 5.
  ASSERT_TRUE(SetField(*vcam, "_lens", R"({"fieldOfView": 35})"));
  ASSERT_TRUE(SetField(*vcam, "_priority", "12"));
  EXPECT_FLOAT_EQ(vcam->lens().fieldOfView, 35);
  EXPECT_FLOAT_EQ(vcam->lens().orthographicSize, 5);
  EXPECT_EQ(vcam->priority(), 12);
}

}  // namespace
}  // namespace engine
