/*
 * Tests the single-service slots of the Locator: one slot for each type, filled by Attach, emptied
 * by Detach and read by Resolve. A service may attach itself from its own Awake and detach in
 * OnDestroy, or a test may drive the slot by hand. The cases fix what a reader gets when the slot
 * is empty, replaced, left behind by a destroyed object or carried into a new world: the current
 * live service or null.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::ZorrelCore::DependencyManagement {
namespace {

using engine::GameObject;

class IQueue {
 public:
  virtual ~IQueue() = default;
  virtual int Size() const = 0;
};

// The usual shape of a service: attached while its object lives, registered under an interface.
class QueueService : public engine::Behaviour, public IQueue {
 public:
  // An arbitrary fixed value; reading it back through the interface shows that the call reaches
  // this object.
  int Size() const override { return 3; }
  void Awake() override { Locator::Single<IQueue>().Attach(this); }
  void OnDestroy() override { Locator::Single<IQueue>().Detach(this); }
};

class Plain : public engine::Behaviour {};

// An empty slot is a normal answer, so nothing may be logged for it.
TEST(LocatorTest, ResolveBeforeAnyAttachIsNull) {
  engine::World world;
  engine::LogCapture log;
  EXPECT_EQ(Locator::Resolve<Plain>(), nullptr);
  EXPECT_TRUE(log.Entries().empty());
}

// Detach clears the slot only for the instance it holds. When a service is replaced, the old one
// may be torn down after the new one has attached, and must not take it out.
TEST(LocatorTest, OlderInstanceDetachingLeavesTheNewerOne) {
  engine::World world;
  Plain* a = GameObject::Create("a")->AddComponent<Plain>();
  Plain* b = GameObject::Create("b")->AddComponent<Plain>();
  ServiceContainer<Plain>& slot = Locator::Single<Plain>();
  slot.Attach(a);
  slot.Attach(b);
  slot.Detach(a);
  EXPECT_EQ(Locator::Resolve<Plain>(), b);
  slot.Detach(b);
  EXPECT_EQ(Locator::Resolve<Plain>(), nullptr);
}

// Null is accepted by Attach and replaces the held service, without an error or a Detach before
// it.
TEST(LocatorTest, AttachingNullEmptiesTheSlot) {
  engine::World world;
  Plain* a = GameObject::Create("a")->AddComponent<Plain>();
  Locator::Single<Plain>().Attach(a);
  Locator::Single<Plain>().Attach(nullptr);
  EXPECT_EQ(Locator::Resolve<Plain>(), nullptr);
}

TEST(LocatorTest, ServiceRegisteredUnderAnInterfaceComesAndGoesWithItsObject) {
  engine::World world;
  GameObject* go = GameObject::Create("queue");
  QueueService* service = go->AddComponent<QueueService>();
  ASSERT_EQ(Locator::Resolve<IQueue>(), service);
  EXPECT_EQ(Locator::Resolve<IQueue>()->Size(), 3);
  EXPECT_EQ(Locator::Resolve<QueueService>(), nullptr) << "each type has its own slot";

  engine::Object::Destroy(go);
  EXPECT_EQ(Locator::Resolve<IQueue>(), service) << "destruction is deferred to the end of the frame";
  // The tick reaches the end of the frame, where the object is destroyed and OnDestroy detaches
  // the service.
  world.Tick(0.016f);
  EXPECT_EQ(Locator::Resolve<IQueue>(), nullptr);
}

// Plain has no OnDestroy that detaches, so the slot has to notice by itself that its object is
// gone and read as null.
TEST(LocatorTest, DestroyedServiceThatNeverDetachedReadsAsNone) {
  engine::World world;
  GameObject* go = GameObject::Create("a");
  Locator::Single<Plain>().Attach(go->AddComponent<Plain>());
  engine::Object::DestroyImmediate(go);
  EXPECT_EQ(Locator::Resolve<Plain>(), nullptr);

  // Null matches the gone service, as it matches an empty slot.
  Locator::Single<Plain>().Detach(nullptr);
  EXPECT_EQ(Locator::Resolve<Plain>(), nullptr);
}

// The service is left attached when its world ends, and the next world must not see it.
TEST(LocatorTest, SlotsBelongToTheirWorld) {
  {
    engine::World world;
    Locator::Single<Plain>().Attach(GameObject::Create("a")->AddComponent<Plain>());
  }
  engine::World fresh;
  EXPECT_EQ(Locator::Resolve<Plain>(), nullptr);
}

// A polymorphic class outside the engine's object hierarchy, to be turned down by Attach.
class NotAnObject {
 public:
  virtual ~NotAnObject() = default;
};

// The refusal is an error in the log that names the type, and the slot stays empty.
TEST(LocatorTest, OnlyEngineObjectsCanBeAttached) {
  engine::World world;
  engine::LogCapture log;
  NotAnObject plain;
  Locator::Single<NotAnObject>().Attach(&plain);
  EXPECT_EQ(Locator::Resolve<NotAnObject>(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "ServiceContainer<NotAnObject>: only engine objects can be attached"));
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::DependencyManagement
