/*
 * Checks the two services that mark quest targets for the player, one with a line and one with a
 * mesh arrow. The fixture owns the world and the player's anchor, and a test builds one service
 * together with its template. Targets go in and out through Add and Remove, the world is ticked,
 * and the arrow is read back from the service's entries. Positions and rotations are asserted
 * after at least one tick.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Renderer.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"
#include "ZorrelCommons/Runtime/QuestQueue/ArrowAnchor.h"
#include "ZorrelCommons/Runtime/QuestQueue/ServiceQuestArrowLine.h"
#include "ZorrelCommons/Runtime/QuestQueue/ServiceQuestArrowMesh.h"

namespace ZorrelCommons::Runtime::QuestQueue {
namespace {

using engine::Vector3;
constexpr float kDt = 1.0f / 60.0f;

class QuestArrowTest : public ::testing::Test {
 protected:
  // Both members are initialised before this body runs, so the world exists when the player is
  // created and the nullptr default cannot overwrite the component.
  QuestArrowTest() { anchor = engine::GameObject::Create("Player")->AddComponent<ArrowAnchor>(); }

  engine::Ref<engine::Transform> Target(const std::string& name, const Vector3& at) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetPosition(at);
    return engine::Ref<engine::Transform>(object->transform());
  }

  ServiceQuestArrowLine* Lines() {
    auto* lines = engine::GameObject::Create("Arrows")->AddComponent<ServiceQuestArrowLine>();
    lines->arrowTemplate = world.Service<engine::AssetDatabase>().CreateTemplate("line", "Line")->AddComponent<engine::LineRenderer>();
    return lines;
  }

  // A camera at the origin looking along +z, and a mesh arrow service.
  ServiceQuestArrowMesh* Meshes() {
    engine::GameObject* camera = engine::GameObject::Create("Camera");
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<Camera::ServiceCamera>();
    auto* meshes = engine::GameObject::Create("Arrows")->AddComponent<ServiceQuestArrowMesh>();
    meshes->arrowTemplate = world.Service<engine::AssetDatabase>().CreateTemplate("arrow", "Arrow")->transform();
    return meshes;
  }

  // Adds up float time, so the number of ticks is about seconds * 60: Run(3) gives some 180, one
  // more or less for rounding.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += kDt) world.Tick(kDt);
  }

  engine::World world{7};
  ArrowAnchor* anchor = nullptr;
};

TEST_F(QuestArrowTest, EachTargetHasOneLineFromThePlayerTowardIt) {
  ServiceQuestArrowLine* lines = Lines();
  const auto far = Target("Far", {10, 0, 0});
  // The same target twice in one batch and again in a later call must still make a single entry,
  // and removing a target that was never added must change nothing.
  lines->Add({far, far});
  lines->Add({far});
  lines->Remove({Target("Never", {1, 1, 1})});
  ASSERT_EQ(lines->Data().Entries().size(), 1u);
  world.Tick(kDt);
  const engine::LineRenderer& line = *lines->Data().Entries()[0].arrow.Get();
  ASSERT_EQ(line.positionCount(), 2);
  // From a unit along the 3-D line toward (10, 3, 0), to a unit short of it, both at height 1.
  const Vector3 step = Vector3(10, 3, 0).normalized();
  // The length of (10, 3, 0) is about 10.44, so step.x is about 0.958 and the line runs from x
  // 0.958 to about 9.042.
  EXPECT_NEAR(line.positions()[0].x, step.x, 1e-4f);
  EXPECT_FLOAT_EQ(line.positions()[0].y, 1.0f);
  EXPECT_NEAR(line.positions()[1].x, 10 - step.x, 1e-4f);

  // Within a unit after the raise, the ends swap: start at the target, end at the player.
  lines->Remove({far});
  // Raised by 3, this target stands at (0, 0.5, 0). From the player at (0.3, 0, 0) that is
  // sqrt(0.09 + 0.25), about 0.58, which is less than the unit kept free at an end.
  const auto near = Target("Near", {0, -2.5f, 0});
  lines->Add({near});
  anchor->transform()->SetPosition({0.3f, 0, 0});
  world.Tick(kDt);
  const engine::LineRenderer& close = *lines->Data().Entries()[0].arrow.Get();
  EXPECT_NEAR(close.positions()[0].x, 0.0f, 1e-5f);
  EXPECT_NEAR(close.positions()[1].x, 0.3f, 1e-5f);
}

TEST_F(QuestArrowTest, DestroyedTargetsAreDroppedOnePerFrameAndTheirInstancesPooled) {
  ServiceQuestArrowLine* lines = Lines();
  const auto a = Target("A", {5, 0, 0});
  const auto b = Target("B", {0, 0, 5});
  const auto c = Target("C", {5, 0, 5});
  lines->Add({a, b, c});
  // Taken while the entry still exists, so the last assertion can see what became of its instance.
  // It must be switched off, not destroyed.
  const engine::Ref<engine::LineRenderer> first = lines->Data().Entries()[0].arrow;
  engine::Object::Destroy(a->gameObject());
  engine::Object::Destroy(b->gameObject());
  // The two dead targets do not leave together: after two ticks the list has gone from 3 entries
  // to 2, and the third tick brings it to 1.
  world.Tick(kDt);
  world.Tick(kDt);
  EXPECT_EQ(lines->Data().Entries().size(), 2u);
  world.Tick(kDt);
  EXPECT_EQ(lines->Data().Entries().size(), 1u);
  EXPECT_FALSE(first->gameObject()->activeSelf()) << "back in the pool";
}

TEST_F(QuestArrowTest, AnOffScreenTargetGetsAPointerBesideThePlayerAVisibleOneAHoveringSpinner) {
  ServiceQuestArrowMesh* meshes = Meshes();
  anchor->transform()->SetPosition({0, 0, 5});
  // The camera sits at the origin looking along +z, so the player at z 5 is in front of it and
  // this target at z -5 is behind it.
  const auto behind = Target("Behind", {0, 0, -5});
  meshes->Add({behind});
  Run(3);
  const engine::Transform& pointer = *meshes->Data().Entries()[0].arrow.Get();
  const float distance = Vector3::Distance(pointer.position(), Vector3(0, 1, 5));
  EXPECT_GE(distance, 1.9f);
  EXPECT_LE(distance, 4.1f);
  EXPECT_NEAR(pointer.position().y, 1.0f, 0.05f);
  EXPECT_LT(pointer.position().z, 5.0f) << "on the target's side";
  // A dot product above 0.95 allows about 18 degrees between the pointer's forward axis and
  // straight back.
  EXPECT_GT(Vector3::Dot(pointer.rotation() * Vector3::forward, Vector3::back), 0.95f) << "pointing at it";

  meshes->Remove({behind});
  const auto ahead = Target("Ahead", {0, 0, 20});
  meshes->Add({ahead});
  Run(3);
  const engine::Transform& spinner = *meshes->Data().Entries()[0].arrow.Get();
  EXPECT_NEAR(spinner.position().z, 20.0f, 0.05f);
  EXPECT_GE(spinner.position().y, 1.9f);
  EXPECT_LE(spinner.position().y, 4.1f);
  EXPECT_GT(Vector3::Dot(spinner.rotation() * Vector3::forward, Vector3::down), 0.99f);
}

TEST_F(QuestArrowTest, ATargetStraightAboveThePlayerKeepsThePointersRotation) {
  ServiceQuestArrowMesh* meshes = Meshes();
  anchor->transform()->SetPosition({0, 0, -10});
  // Player and target are both behind the camera for the whole test, so the arrow stays a pointer
  // beside the player.
  const auto target = Target("Target", {4, 0, -10});
  meshes->Add({target});
  Run(2);
  engine::Transform& pointer = *meshes->Data().Entries()[0].arrow.Get();
  const engine::Quaternion before = pointer.rotation();
  // Now just the height differs. The horizontal offset is zero and gives no heading, so the
  // pointer has to keep the one it had.
  target->SetPosition({0, 8, -10});
  Run(1);
  // A quaternion and its negative are the same rotation, hence the absolute value. The limit
  // allows a turn of about 1.6 degrees.
  EXPECT_GT(std::abs(engine::Quaternion::Dot(pointer.rotation(), before)), 0.9999f);
  target->SetPosition({0, 0, -10});
  Run(1);
  EXPECT_GT(std::abs(engine::Quaternion::Dot(pointer.rotation(), before)), 0.9999f) << "on the player: no direction either";
  // Dividing a zero offset by its own length would give NaN, which would then stay in the
  // rotation.
  for (float value : {pointer.rotation().x, pointer.rotation().y, pointer.rotation().z, pointer.rotation().w})
    EXPECT_FALSE(std::isnan(value));
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::QuestQueue
