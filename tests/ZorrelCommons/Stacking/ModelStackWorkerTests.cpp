/*
 * Sends workers across a navigation mesh and checks where the goods end up: a worker loads at
 * batches marked as sources, delivers to batches marked as targets, and otherwise idles or heads
 * for the recycle point. The fixture lays the ground and its surface first, and the helpers then
 * assemble stations and a worker on top. A worker is started only after a frame has built the
 * mesh, and a load it is given beforehand decides its first state. Several tests step frames in
 * bounded loops until an amount changes, so a stuck worker fails an expectation and does not hang
 * the run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Navigation/Navigation.h"
#include "StackingFixture.h"
#include "ZorrelCommons/Runtime/Stacking/BatchWorkerSource.h"
#include "ZorrelCommons/Runtime/Stacking/BatchWorkerTarget.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackWorker.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableRecycler.h"
#include "ZorrelCommons/Runtime/Stacking/ModelWorkerSpawner.h"

namespace ZorrelCommons::Runtime::Stacking {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// Distance on the ground plane. Leaving y out keeps a difference in height between an agent and a
// marker from counting as being away from it.
float Flat(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

class ModelStackWorkerTest : public StackingFixture {
 protected:
  ModelStackWorkerTest() : box(Kind("box")) {
    auto& types = world.Service<engine::TypeRegistry>();
    types.Component<ModelStackWorker>("ModelStackWorker");
    types.Component<ModelStack>("ModelStack");
    GameObject* ground = GameObject::Create("Ground");
    // The ground box is 1 unit thick and centred at y -0.5, which puts its upper face at y 0,
    // where stations and workers stand. It reaches 20 units each way, so all points used here, the
    // farthest at z 12, lie on it.
    ground->transform()->SetPosition({0, -0.5f, 0});
    ground->AddComponent<engine::NavMeshSourceBox>()->SetSize({40, 1, 40});
    GameObject::Create("Surface")->AddComponent<engine::NavMeshSurface>();
    chill = Point({0, 0, -8});
    recycle = Point({0, 0, 12});
  }

  engine::Transform* Point(Vector3 at) {
    engine::Transform* t = GameObject::Create("Point")->transform();
    t->SetPosition(at);
    return t;
  }

  // A batch whose pop point (with its zone) lies 2 units toward -z, and its push point 2 toward +z.
  ModelStackableBatch* Station(StackableDefinition* kind, Vector3 at, int capacity, int stock) {
    ModelStackableBatch* batch = Batch(kind, at, capacity);
    // The point and the zone share one transform, so a pile brought to the point is inside the
    // zone that serves it. A batch at (-8, 0, 0) gives out at z -2 and takes in at z 2.
    batch->popPoint = Zone(batch, "ChannelStackPop", at + Vector3(0, 0, -2))->transform();
    batch->pushPoint = Zone(batch, "ChannelStackPush", at + Vector3(0, 0, 2))->transform();
    for (int i = 0; i < stock; ++i) batch->Spawn(batch->transform());
    return batch;
  }
  BatchWorkerSource* Source(ModelStackableBatch* batch) { return batch->gameObject()->AddComponent<BatchWorkerSource>(); }
  BatchWorkerTarget* Target(ModelStackableBatch* batch, int priority = 0) {
    auto* target = batch->gameObject()->AddComponent<BatchWorkerTarget>();
    target->priority = priority;
    return target;
  }

  // A worker standing at `at` with a pile of `capacity`, carrying the kinds given, started.
  ModelStackWorker* Worker(Vector3 at, int capacity, std::vector<StackableDefinition*> kinds, int load = 0) {
    GameObject* go = GameObject::Create("Worker");
    go->transform()->SetPosition(at);
    go->AddComponent<engine::NavMeshAgent>()->SetSpeed(6);
    auto* worker = go->AddComponent<ModelStackWorker>();
    for (StackableDefinition* kind : kinds) worker->loadVariants.emplace_back(kind);
    ModelStack* pile = Pile(at, capacity, "Worker pile");
    // The pile hangs under the worker, so it travels along and passes through the zones the worker
    // walks into.
    pile->transform()->SetParent(go->transform());
    Frame();  // the mesh is built
    // The load goes on before Init, so the worker finds it when it picks its first state and
    // starts with a delivery. The items may still be in flight then. The first kind is read only
    // when there is a load, so an empty list of kinds needs a load of 0.
    for (int i = 0; i < load; ++i) pile->Append(kinds.front()->Spawn());
    worker->Init(go->transform(), chill, recycle);
    return worker;
  }

  StackableDefinition* box;
  engine::Transform* chill;
  engine::Transform* recycle;
};

TEST_F(ModelStackWorkerTest, AWorkerFerriesEveryItemFromASourceToATargetOneByOne) {
  ModelStackableBatch* from = Station(box, {-8, 0, 0}, 10, 7);
  ModelStackableBatch* to = Station(box, {8, 0, 0}, 10, 0);
  Source(from);
  Target(to);
  ModelStackWorker* worker = Worker({0, 0, 0}, 3, {box});
  ModelStack* pile = worker->Stack();

  std::vector<int> arrivals;  // the target's amount, each time it changes
  int last = 0;
  // The frame limit ends the loop if deliveries stall. With 7 items and room for 3, the worker
  // needs at least three trips.
  for (int frame = 0; frame < 3000 && to->Amount().Value() < 7; ++frame) {
    Frame();
    const int carried = pile->Count() + pile->InFlight();
    // This sum holds in each frame because no item is between owners: it leaves the source's
    // amount when popped, counts as in flight on the pile at once, and enters the target's amount
    // as soon as its push starts. Leaving InFlight() out would make the total dip during every
    // flight.
    ASSERT_EQ(from->Amount().Value() + carried + to->Amount().Value(), 7) << "every item accounted for, frame " << frame;
    ASSERT_LE(carried, 3);
    if (to->Amount().Value() != last) {
      last = to->Amount().Value();
      arrivals.push_back(last);
    }
  }
  // Recording each change makes the list strict: an amount that jumped by two within a frame, or
  // fell back, would leave a different sequence.
  EXPECT_EQ(arrivals, (std::vector<int>{1, 2, 3, 4, 5, 6, 7})) << "one item at a time";
  EXPECT_EQ(from->Amount().Value(), 0);
  Run(5);
  EXPECT_LT(Flat(worker->transform()->position(), chill->position()), 1.6f) << "idles near its chill spot";
}

TEST_F(ModelStackWorkerTest, DeliveriesGoToTheHighestPriorityAndMoveOnWhenItStaysFull) {
  ModelStackableBatch* from = Station(box, {-8, 0, 0}, 10, 3);
  ModelStackableBatch* low = Station(box, {8, 0, 6}, 10, 0);
  // The favoured target has room for one item only, so a load of 3 has to split: 1 goes here and
  // the other 2 to the station with the lower number.
  ModelStackableBatch* high = Station(box, {8, 0, -6}, 1, 0);
  Source(from);
  Target(low, 1);
  Target(high, 2);
  ModelStackWorker* worker = Worker({-8, 0, 0}, 3, {box});
  for (int i = 0; i < 2000 && high->Amount().Value() == 0; ++i) Frame();
  EXPECT_EQ(high->Amount().Value(), 1);
  EXPECT_EQ(low->Amount().Value(), 0) << "waits at the full target for its patience";
  // Four seconds stay below the 5 s of patience at a full target, so the other station must still
  // be empty.
  Run(4);
  EXPECT_EQ(low->Amount().Value(), 0);
  for (int i = 0; i < 1000 && low->Amount().Value() < 2; ++i) Frame();
  EXPECT_EQ(low->Amount().Value(), 2) << "after 5 s at the full one";
  EXPECT_EQ(worker->Stack()->Count(), 0);
}

TEST_F(ModelStackWorkerTest, ADrySourceSendsAPartLoadOffAtOnceAndHeavyKindsStayBehind) {
  StackableDefinition* crate = Kind("crate", 5);
  ModelStackableBatch* from = Station(box, {-4, 0, 0}, 10, 1);
  // A crate weighs 5 and the worker's pile holds 3. A pile lighter than one unit would accept a
  // crate all the same, so the crates stay put because the worker does not go for them, not
  // because its pile refuses.
  ModelStackableBatch* crates = Station(crate, {-4, 0, 6}, 10, 3);
  Source(from);
  Source(crates);
  Target(Station(box, {8, 0, 0}, 10, 0));
  Target(Station(crate, {8, 0, 6}, 10, 0));
  ModelStackWorker* worker = Worker({-4, 0, 0}, 3, {box, crate});
  // The loop stops at the first frame in the delivering state, so the count below shows the load
  // at departure: 1 item, with room for 3.
  for (int i = 0; i < 200 && !dynamic_cast<SWorkerDeliver*>(worker->State()); ++i) Frame();
  EXPECT_EQ(worker->Stack()->Count(), 1);
  EXPECT_NE(dynamic_cast<SWorkerDeliver*>(worker->State()), nullptr) << "one item on board and the source dry";
  Run(20);
  EXPECT_EQ(crates->Amount().Value(), 3) << "a crate outweighs the pile";
}

TEST_F(ModelStackWorkerTest, AWorkerWithoutCapacityStaysWhereItStands) {
  Source(Station(box, {-8, 0, 0}, 10, 3));
  Target(Station(box, {8, 0, 0}, 10, 0));
  // A pile of capacity 0 still accepts a first item when it stands in a zone. Staying in the
  // collecting state, with stock at one station and room at the other, is therefore the worker's
  // own decision.
  ModelStackWorker* worker = Worker({0, 0, 0}, 0, {box});
  Run(2);
  EXPECT_LT(Flat(worker->transform()->position(), {0, 0, 0}), 0.1f);
  EXPECT_NE(dynamic_cast<SWorkerCollect*>(worker->State()), nullptr);
}

TEST_F(ModelStackWorkerTest, ALoadWithNowhereToGoWaitsItsPatienceThenGoesToTheRecyclePoint) {
  engine::GameObject* recycler = GameObject::Create("Recycler");
  recycler->transform()->SetPosition(recycle->position());
  recycler->AddComponent<ModelStackableRecycler>()->recyclable = {Ref<StackableDefinition>(box)};
  Zone(recycler->GetComponent<ModelStackableRecycler>(), "ChannelStack", recycle->position());
  // A waiting time measured from the start of the game would already be over after these 30 s.
  // Only one measured from the start of the delivery passes the check at 4.5 s.
  Run(30);  // the game has long been running when the delivery starts

  ModelStackWorker* worker = Worker({-4, 0, 0}, 3, {box}, 2);
  ASSERT_NE(dynamic_cast<SWorkerDeliver*>(worker->State()), nullptr);
  Run(4.5f);
  EXPECT_LT(Flat(worker->transform()->position(), {-4, 0, 0}), 0.1f) << "a fresh delivery waits first";
  // Half a second of patience is left, and the way from (-4, 0, 0) to (0, 0, 12) is about 12.6
  // units, roughly 2.1 s at speed 6. That leaves some 3 s for the recycler to take two boxes, one
  // per pass.
  Run(6);
  EXPECT_EQ(worker->Stack()->Count(), 0) << "then throws the load away";
  EXPECT_EQ(Live(box), 0);
}

TEST_F(ModelStackWorkerTest, TheSpawnerKeepsAsManyWorkersAsItsLevel) {
  auto& assets = world.Service<engine::AssetDatabase>();
  GameObject* root = assets.CreateTemplate("worker", "Worker");
  root->AddComponent<engine::NavMeshAgent>();
  root->AddComponent<ModelStackWorker>();
  GameObject* pileObject = GameObject::Create("Pile");
  pileObject->transform()->SetParent(root->transform());
  pileObject->AddComponent<ModelStack>();
  Progression::ProgressionNode* node = Node("crew", 3);
  Frame();

  GameObject* go = GameObject::Create("Spawner");
  // The spawner is kept inactive while its fields are set, because it spawns on activation and
  // needs its node, template and points by then.
  go->SetActive(false);
  go->transform()->SetPosition({2, 0, 2});
  auto* spawner = go->AddComponent<ModelWorkerSpawner>();
  spawner->node = node;
  spawner->workerTemplate = root->GetComponent<ModelStackWorker>();
  spawner->chillPoint = chill;
  spawner->recyclePoint = recycle;
  go->SetActive(true);
  // All three workers exist as soon as the object is activated, with no frame in between.
  ASSERT_EQ(spawner->Current().size(), 3u);
  for (const auto& worker : spawner->Current()) {
    EXPECT_LT(Flat(worker->transform()->position(), {2, 0, 2}), 0.1f);
    EXPECT_NE(worker->State(), nullptr);
  }
  // A rise in level adds only the difference, 4 - 3 = 1 worker, from within the change itself.
  node->NodeLevel().SetValue(4);
  EXPECT_EQ(spawner->Current().size(), 4u);
  node->NodeLevel().SetValue(1);
  EXPECT_EQ(spawner->Current().size(), 4u) << "never taken back";
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Stacking
