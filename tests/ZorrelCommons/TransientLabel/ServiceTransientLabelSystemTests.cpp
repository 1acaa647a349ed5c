/*
 * Emits text labels through the service and follows one from its pool, through rise and fade, back
 * to the pool. The fixture builds what the service depends on, a label template and a camera, and
 * the tests then advance the world in ticks of 0.02 s. Each expected moment is therefore a number
 * of ticks since the emission, and adding a tick shifts all the checks after it.
 */
#include "ZorrelCommons/Runtime/TransientLabel/ServiceTransientLabelSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Engine/UI/TextLabel.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/TemplatePool.h"

namespace ZorrelCommons::Runtime::TransientLabel {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::TextLabel;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;
using ZorrelCore::Pooling::TemplatePool;

// The world is declared first, so it exists before the constructor body creates objects in it and
// is destroyed after the other members.
class ServiceTransientLabelSystemTest : public ::testing::Test {
 protected:
  ServiceTransientLabelSystemTest() {
    world.Service<engine::TypeRegistry>().Component<TextLabel>("TextLabel");
    GameObject* root = world.Service<engine::AssetDatabase>().CreateTemplate("label", "Label");
    prototype = root->AddComponent<TextLabel>();
    camera = GameObject::Create("Camera")->AddComponent<Camera::ServiceCamera>();
    camera->transform()->SetRotation(facing);
    system = GameObject::Create("Labels")->AddComponent<ServiceTransientLabelSystem>();
    system->labelTemplate = prototype;
  }

  // Gives the first label that isn't the template, or null; it suits tests that have one emitted
  // label at a time.
  TextLabel* Shown() const {
    for (TextLabel* label : world.FindObjectsOfType<TextLabel>())
      if (label != prototype) return label;
    return nullptr;
  }
  // The pool is looked up by template, so this counts the labels returned to the prototype's own
  // pool.
  int Pooled() { return TemplatePool<TextLabel>::Instance(prototype).pooledCount(); }

  engine::World world;
  const Quaternion facing = Quaternion::Euler(30, 180, 0);
  TextLabel* prototype = nullptr;
  Camera::ServiceCamera* camera = nullptr;
  ServiceTransientLabelSystem* system = nullptr;
};

TEST_F(ServiceTransientLabelSystemTest, RegistersUnderItsInterface) {
  EXPECT_EQ(Locator::Resolve<ITransientLabelSystem>(), system);
}

TEST_F(ServiceTransientLabelSystemTest, RisesFadesInHoldsFadesOutAndReturnsToItsPool) {
  const Color colour{1, 0.5f, 0, 0.8f};
  system->Emit({2, 0, 3}, "+5", colour, 24);
  TextLabel* label = Shown();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "+5");
  EXPECT_FLOAT_EQ(label->fontSize(), 24);
  EXPECT_EQ(label->transform()->position(), (Vector3{2, 0, 3}));
  EXPECT_EQ(label->transform()->rotation(), facing);

  // Turning the camera after the emission lets the later rotation check tell a label turned once
  // from one that keeps following the camera.
  camera->transform()->SetRotation(Quaternion::identity);
  float highest = 0;
  // Starting below any valid alpha lets the first frame pass even if the label is still fully
  // transparent.
  float previousAlpha = -1;
  for (int frame = 1; frame <= 15; ++frame) {
    world.Tick(0.02f);
    const float y = label->transform()->position().y;
    highest = std::max(highest, y);
    if (frame < 15) {
      EXPECT_GE(label->color().a, previousAlpha) << "fades in, frame " << frame;
      previousAlpha = label->color().a;
    }
  }
  world.Tick(0.02f);  // 0.32 s: in full and at the top
  // The fade ends at the alpha of the emitted colour, 0.8, and not at 1.
  EXPECT_FLOAT_EQ(label->color().a, 0.8f);
  EXPECT_FLOAT_EQ(label->color().r, 1);
  EXPECT_FLOAT_EQ(label->transform()->position().y, 1);
  EXPECT_GT(highest, 1.05f) << "overshoots on the way up";
  EXPECT_EQ(label->transform()->rotation(), facing) << "turned once, at the emission";

  // Sixteen ticks have already run, so these 59 bring the total to 75, or 1.5 s.
  for (int frame = 16; frame < 75; ++frame) world.Tick(0.02f);  // 1.5 s
  EXPECT_LT(label->color().a, 0.8f * 0.5f);
  EXPECT_FLOAT_EQ(label->transform()->position().y, 1) << "fades where it stands";

  for (int frame = 75; frame < 79; ++frame) world.Tick(0.02f);  // 1.58 s
  // After 79 ticks the label is still out, and after 81 it is back. Checking at 1.58 s and 1.62 s
  // brackets the end of its life without depending on how the summed steps round.
  EXPECT_TRUE(label->gameObject()->activeSelf());
  EXPECT_EQ(Pooled(), 0);
  world.Tick(0.02f);
  world.Tick(0.02f);  // 1.62 s
  EXPECT_FALSE(label->gameObject()->activeSelf());
  EXPECT_EQ(Pooled(), 1);

  system->Emit({0, 0, 0}, "again", colour, 10);
  EXPECT_EQ(Shown(), label) << "the next label reuses the pooled one";
  EXPECT_TRUE(label->gameObject()->activeSelf());
}

// With the time scale at zero, scaled time stands still; 85 ticks give 1.7 s of real time, enough
// for the label to finish and return.
TEST_F(ServiceTransientLabelSystemTest, RunsInRealTime) {
  engine::Time::SetTimeScale(0);
  system->Emit({}, "x", Color::white, 10);
  for (int frame = 0; frame < 85; ++frame) world.Tick(0.02f);
  EXPECT_EQ(Pooled(), 1);
}

// A missing template costs one logged error and no label, and Emit returns normally.
TEST_F(ServiceTransientLabelSystemTest, WithoutATemplateNothingIsShown) {
  engine::LogCapture log;
  system->labelTemplate = nullptr;
  system->Emit({}, "x", Color::white, 10);
  EXPECT_EQ(Shown(), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error), 1);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::TransientLabel
