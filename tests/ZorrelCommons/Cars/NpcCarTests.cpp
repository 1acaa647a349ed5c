/*
 * Checks a traffic system that sends pooled cars along a spline, limits how many drive at once and
 * takes them back at the end. The fixture builds a car template with one visual variant and a
 * straight road of 50 units below the system's object. Driving cars are found through the
 * locator's set, which a car leaves when it returns to its pool, so the tests count that set
 * instead of asking the system.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "Engine/Rendering/Spline.h"
#include "ZorrelCommons/Runtime/Cars/NpcCar.h"
#include "ZorrelCommons/Runtime/Cars/ServiceNpcCarSystem.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Cars {
namespace {

using engine::GameObject;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;

constexpr float kDt = 0.02f;

class NpcCarTest : public ::testing::Test {
 protected:
  NpcCarTest() {
    world.Service<engine::TypeRegistry>().Component<NpcCar>("NpcCar");
    auto& assets = world.Service<engine::AssetDatabase>();
    GameObject* variant = assets.CreateTemplate("van", "Van");
    GameObject* root = assets.CreateTemplate("car", "Car");
    prototype = root->AddComponent<NpcCar>();
    prototype->visualVariants = {engine::Ref<GameObject>(variant)};

    // The road is placed under this object, and its spline filled in, before the system is added.
    GameObject* go = GameObject::Create("Traffic");
    GameObject* road = GameObject::Create("Road", go->transform());
    const std::array<Vector3, 2> ends{Vector3{0, 0, 0}, Vector3{50, 0, 0}};
    road->AddComponent<engine::SplineContainer>()->AddSpline(engine::Spline::FromPoints(ends));
    system = go->AddComponent<ServiceNpcCarSystem>();
    system->carTemplate = engine::Ref<NpcCar>(prototype);
    // Template and amount are assigned after the system is added but before the first tick, in
    // which the first car appears.
    system->amount = 1;
  }

  // Returns a copy, so a caller can keep the cars while the set itself changes.
  std::vector<NpcCar*> Driving() { return Locator::Filter<NpcCar>().Snapshot(); }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) world.Tick(kDt);
  }

  engine::World world;
  NpcCar* prototype = nullptr;
  ServiceNpcCarSystem* system = nullptr;
};

TEST_F(NpcCarTest, CarDrivesItsSplineAtTenUnitsASecondAndGoesBackToItsPoolAtTheEnd) {
  world.Tick(kDt);
  ASSERT_EQ(Driving().size(), 1u) << "the first car comes on the first frame";
  NpcCar* car = Driving()[0];
  EXPECT_TRUE(car->IsRide().Value());
  EXPECT_EQ(car->Template(), prototype);
  EXPECT_NEAR(car->Length(), 50, 0.01f);
  ASSERT_EQ(car->transform()->childCount(), 1);
  // The one child is the visual variant, which must sit exactly on the car.
  EXPECT_EQ(car->transform()->GetChild(0)->localPosition(), Vector3{});

  Run(124);  // 2.5 s
  // The spawning frame already moves the car: 1 + 124 frames are 2.5 seconds, hence 25 units. A
  // frame covers 0.2 units, so a tolerance of 0.05 catches a shift of a single frame.
  EXPECT_NEAR(car->transform()->position().x, 25, 0.05f);
  EXPECT_NEAR(car->transform()->forward().x, 1, 1e-4f);

  Run(125);  // 5 s
  EXPECT_NEAR(car->Progress(), 1, 1e-3f);
  EXPECT_TRUE(car->gameObject()->activeSelf());
  // The car is still active at full progress after 5 seconds; up to two more frames are allowed
  // for its return.
  Run(2);
  EXPECT_FALSE(car->gameObject()->activeSelf());
  EXPECT_TRUE(Driving().empty() || Driving()[0] != car);
}

TEST_F(NpcCarTest, SpawnTimerStandsStillWhileTheLimitIsReached) {
  system->amount = 2;
  world.Tick(kDt);
  const float afterFirst = system->Timer();
  EXPECT_TRUE(afterFirst == 3 || afterFirst == 4) << afterFirst;

  int frames = 1;
  // The limit of 1000 frames, 20 seconds, keeps a car that never comes from hanging the test.
  while (Driving().size() < 2 && frames < 1000) {
    world.Tick(kDt);
    ++frames;
  }
  ASSERT_EQ(Driving().size(), 2u);
  EXPECT_NEAR(frames * kDt, afterFirst, 2 * kDt);
  const float held = system->Timer();
  // The second car came 3 or 4 seconds in, so the first one, done after 5 seconds, ends this
  // stretch at the limit. Until then the timer must not move at all.
  while (Driving().size() == 2 && frames < 1000) {
    EXPECT_EQ(system->Timer(), held);
    world.Tick(kDt);
    ++frames;
  }
  EXPECT_NEAR(frames * kDt, 5, 3 * kDt) << "the first car finished";
  world.Tick(kDt);
  EXPECT_LT(system->Timer(), held);
}

TEST_F(NpcCarTest, DestroyingTheSystemSendsEveryCarBackToItsPool) {
  system->amount = 3;
  // After 8 seconds the first car has finished its 5 second ride and later ones are on the road,
  // so the set isn't empty.
  Run(400);
  std::vector<NpcCar*> cars = Driving();
  ASSERT_FALSE(cars.empty());
  engine::Object::Destroy(system->gameObject());
  world.Tick(kDt);
  // The cars are switched off, not destroyed, so the copied pointers can still be read.
  for (NpcCar* car : cars) EXPECT_FALSE(car->gameObject()->activeSelf());
  EXPECT_TRUE(Driving().empty());
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Cars
