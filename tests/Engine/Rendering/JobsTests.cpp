/*
 * Parallel transform jobs are checked for when they run, over which indices, and how they end. A
 * TransformAccessArray lists the transforms, scheduling returns a JobHandle, and in the default
 * inline mode the callback waits until Complete, the frame's end or Dispose of the array forces
 * it. The last test switches the world's JobSystem to worker threads, where callbacks may overlap.
 */
#include "Engine/Rendering/Jobs.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "Engine/Core/Core.h"

namespace engine {
namespace {

class JobsTest : public ::testing::Test {
 protected:
  // The result is in creation order, so an index in a job's callback matches the number in the
  // object's name.
  std::vector<Transform*> Billboards(int n, Transform* parent = nullptr) {
    std::vector<Transform*> out;
    for (int i = 0; i < n; ++i) {
      auto* go = GameObject::Create("Billboard " + std::to_string(i), parent);
      go->transform()->SetPosition({static_cast<float>(i), 0, 0});
      out.push_back(go->transform());
    }
    return out;
  }
  World world;
};

TEST_F(JobsTest, InlineJobRunsInCompleteOverEveryTransform) {
  TransformAccessArray array(Billboards(5));
  const Quaternion facing = Quaternion::Euler(0, 90, 0);
  std::vector<int> indices;
  // The callback captures locals by reference and runs only later, so they have to outlive the
  // completion of the job.
  JobHandle handle = ScheduleParallelForTransforms(array, [&](int i, TransformAccess& t) {
    indices.push_back(i);
    t.SetRotation(facing);
  });
  EXPECT_FALSE(handle.IsCompleted());
  EXPECT_TRUE(indices.empty());  // nothing happens before Complete
  handle.Complete();
  EXPECT_TRUE(handle.IsCompleted());
  EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 3, 4}));
  for (int i = 0; i < array.length(); ++i) EXPECT_EQ(array[i]->rotation(), facing);
  handle.Complete();  // harmless
  EXPECT_EQ(indices.size(), 5u);
}

TEST_F(JobsTest, UncompletedJobIsCompletedBeforeTheFrameEnds) {
  TransformAccessArray array(Billboards(3));
  int runs = 0;
  (void)ScheduleParallelForTransforms(array, [&](int, TransformAccess&) { ++runs; });
  // The handle was dropped, so the tick itself has to finish the pending job.
  world.Tick(0.1f);
  EXPECT_EQ(runs, 3);
}

TEST_F(JobsTest, DestroyedTransformsAreSkippedAndIndicesStay) {
  std::vector<Transform*> list = Billboards(3);
  TransformAccessArray array(list);
  std::vector<int> indices;
  JobHandle handle = ScheduleParallelForTransforms(array, [&](int i, TransformAccess&) { indices.push_back(i); });
  // Destroying between scheduling and Complete leaves an empty slot instead of closing the gap, so
  // the last transform keeps index 2.
  Object::DestroyImmediate(list[1]->gameObject());
  handle.Complete();
  EXPECT_EQ(indices, (std::vector<int>{0, 2}));
  EXPECT_EQ(array[1], nullptr);
}

TEST_F(JobsTest, ArrayEditsAndDispose) {
  std::vector<Transform*> list = Billboards(3);
  TransformAccessArray array(list);
  // The last element fills the hole: [0, 1, 2] becomes [2, 1], so removal does not keep the order.
  array.RemoveAtSwapBack(0);
  EXPECT_EQ(array.length(), 2);
  EXPECT_EQ(array[0], list[2]);
  EXPECT_THROW(array.RemoveAtSwapBack(5), ArgumentOutOfRangeException);

  int runs = 0;
  (void)ScheduleParallelForTransforms(array, [&](int, TransformAccess&) { ++runs; });
  array.Dispose();  // completes the job still using it
  // Two runs, not three, because one transform was removed before scheduling.
  EXPECT_EQ(runs, 2);
  EXPECT_FALSE(array.isCreated());
  EXPECT_THROW(array.Add(list[0]), EngineError);
  EXPECT_THROW((void)ScheduleParallelForTransforms(array, [](int, TransformAccess&) {}), EngineError);
}

TEST_F(JobsTest, JobErrorIsRethrownByComplete) {
  TransformAccessArray array(Billboards(2));
  JobHandle handle =
      ScheduleParallelForTransforms(array, [](int i, TransformAccess&) { if (i == 1) throw std::runtime_error("bad"); });
  // The callback for index 1 throws while the job runs, so the caller meets the error at Complete
  // and not at scheduling.
  EXPECT_THROW(handle.Complete(), std::runtime_error);
}

TEST_F(JobsTest, ThreadPoolTurnsEveryBillboardUnderASharedParent) {
  world.Service<JobSystem>().UseThreadPool(4);
  EXPECT_EQ(world.Service<JobSystem>().workerCount(), 4);
  GameObject* root = GameObject::Create("Billboards");
  // The turned parent makes local and world rotation differ, so the comparison below passes only
  // if the job sets world rotation.
  root->transform()->SetRotation(Quaternion::Euler(0, 30, 0));
  TransformAccessArray array(Billboards(500, root->transform()));
  const Quaternion camera = Quaternion::Euler(35, 180, 0);
  // Atomic because several workers may count at once; the plain int and vector of the inline tests
  // would be a data race here.
  std::atomic<int> runs{0};
  JobHandle handle = ScheduleParallelForTransforms(array, [&](int, TransformAccess& t) {
    t.SetRotation(camera);
    ++runs;
  });
  handle.Complete();
  EXPECT_EQ(runs.load(), 500);
  for (int i = 0; i < array.length(); ++i) EXPECT_EQ(array[i]->rotation(), camera) << i;

  // A listed transform under another listed one: run on the main thread at once instead.
  GameObject* parent = GameObject::Create("Parent");
  GameObject* child = GameObject::Create("Child", parent->transform());
  TransformAccessArray nested({parent->transform(), child->transform()});
  std::vector<int> order;
  // A child's world rotation depends on its parent's, so running both in parallel would make the
  // result depend on timing. The order is checked before Complete to show the work is already
  // done.
  JobHandle nestedHandle = ScheduleParallelForTransforms(nested, [&](int i, TransformAccess&) { order.push_back(i); });
  EXPECT_EQ(order, (std::vector<int>{0, 1}));
  nestedHandle.Complete();

  world.Service<JobSystem>().UseInline();
  // Zero workers is how inline mode reports itself.
  EXPECT_EQ(world.Service<JobSystem>().workerCount(), 0);
}

}  // namespace
}  // namespace engine
