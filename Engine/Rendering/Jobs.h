#pragma once
// Jobs over transforms: one function run for every transform of a TransformAccessArray, possibly in
// parallel, between ScheduleParallelForTransforms and JobHandle::Complete.
//
//   JobHandle h = ScheduleParallelForTransforms(array, [rot](int i, TransformAccess& t) { t.SetRotation(rot); });
//   ...
//   h.Complete();
//
// Executors (per world, JobSystem): inline by default — the job runs on the main thread inside
// Complete(), so nothing changes before it; with UseThreadPool(n) it is split over n worker
// threads from the moment it is scheduled, and Complete() waits for it. Either way a job that
// nobody completed is completed in the frame's AfterLate phase, before deferred destruction.
//
// Rules for a job (what the thread pool needs to be safe): it only touches the transform it is
// given; no listed transform is destroyed before Complete; and no listed transform is an ancestor of
// another (when one is, the thread pool runs that job on the main thread at once instead). A
// transform destroyed before an inline job runs is skipped. An exception thrown by the job is
// rethrown by Complete.
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

namespace engine {

// The view of one transform a job gets.
class TransformAccess {
 public:
  explicit TransformAccess(Transform* t) : _t(t) {}
  Vector3 position() const { return _t->position(); }
  void SetPosition(const Vector3& v) { _t->SetPosition(v); }
  Quaternion rotation() const { return _t->rotation(); }
  void SetRotation(const Quaternion& q) { _t->SetRotation(q); }
  Vector3 localPosition() const { return _t->localPosition(); }
  void SetLocalPosition(const Vector3& v) { _t->SetLocalPosition(v); }
  Quaternion localRotation() const { return _t->localRotation(); }
  void SetLocalRotation(const Quaternion& q) { _t->SetLocalRotation(q); }
  Vector3 localScale() const { return _t->localScale(); }
  void SetLocalScale(const Vector3& v) { _t->SetLocalScale(v); }

 private:
  Transform* _t;
};

using TransformJob = std::function<void(int index, TransformAccess& transform)>;

namespace detail {
struct JobState;
}

class JobHandle {
 public:
  JobHandle() = default;
  // Runs or waits for the job; rethrows what it threw. Harmless to call again.
  void Complete();
  bool IsCompleted() const;

 private:
  friend class JobSystem;
  friend class TransformAccessArray;
  explicit JobHandle(std::shared_ptr<detail::JobState> state) : _state(std::move(state)) {}
  std::shared_ptr<detail::JobState> _state;
};

class TransformAccessArray {
 public:
  TransformAccessArray() = default;
  explicit TransformAccessArray(const std::vector<Transform*>& transforms);
  ~TransformAccessArray();
  TransformAccessArray(const TransformAccessArray&) = delete;
  TransformAccessArray& operator=(const TransformAccessArray&) = delete;

  void Add(Transform* transform);
  void RemoveAtSwapBack(int index);
  int length() const { return static_cast<int>(_transforms.size()); }
  // nullptr once that transform is destroyed.
  Transform* operator[](int index) const;
  bool isCreated() const { return !_disposed; }
  // Completes a job still using the array, then empties it; using it afterwards raises EngineError.
  void Dispose();

 private:
  friend class JobSystem;
  void CheckCreated(const char* operation) const;
  void CompletePending();

  std::vector<Ref<Transform>> _transforms;
  std::weak_ptr<detail::JobState> _pending;
  bool _disposed = false;
};

class JobSystem : public WorldService {
 public:
  explicit JobSystem(World& world);
  ~JobSystem() override;

  // Jobs scheduled from now on use n worker threads (n >= 1).
  void UseThreadPool(int workers);
  // Jobs scheduled from now on run inline in Complete.
  void UseInline();
  int workerCount() const { return static_cast<int>(_workers.size()); }

  JobHandle Schedule(TransformAccessArray& array, TransformJob job);

 private:
  void StopWorkers();
  void WorkerLoop();
  void CompleteAll();

  World& _world;
  int _hook = 0;
  std::vector<std::shared_ptr<detail::JobState>> _outstanding;  // held until the frame's AfterLate

  std::mutex _mutex;
  std::condition_variable _wake;
  std::vector<std::function<void()>> _queue;
  bool _stopping = false;
  std::vector<std::thread> _workers;
};

// Schedules job over array on the current world's JobSystem.
JobHandle ScheduleParallelForTransforms(TransformAccessArray& array, TransformJob job);

}  // namespace engine
