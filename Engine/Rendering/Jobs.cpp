/*
 * Runs one function over the transforms of an array, either inside Complete on the calling thread
 * or split into chunks on worker threads. Schedule builds a JobState shared by the handle and the
 * system's outstanding list and watched weakly by the array, so whichever completes it first
 * settles it for the others. Changing the array, scheduling on it again and the AfterLate hook
 * complete a pending job first. An exception is parked in the state and surfaces once, from the
 * Complete that finds it.
 */
#include "Engine/Rendering/Jobs.h"

#include <algorithm>
#include <unordered_set>

#include "Engine/Core/Errors.h"

namespace engine {

namespace detail {
struct JobState {
  TransformJob job;
  // Inline jobs resolve their handles when they run; pool jobs resolve them at scheduling.
  std::vector<Ref<Transform>> refs;
  std::vector<Transform*> transforms;
  bool inlinePending = false;
  bool done = false;

  // Guards chunksLeft and error while workers run; the inline path uses neither lock nor
  // chunksLeft.
  std::mutex mutex;
  std::condition_variable finished;
  int chunksLeft = 0;
  std::exception_ptr error;

  void RunRange(size_t begin, size_t end) {
    try {
      for (size_t i = begin; i < end; ++i) {
        if (!transforms[i]) continue;
        TransformAccess access(transforms[i]);
        job(static_cast<int>(i), access);
      }
    } catch (...) {
      // Several chunks may throw at once, so the first error wins. A throw ends only its own
      // chunk; the others still run to their end.
      std::lock_guard lock(mutex);
      if (!error) error = std::current_exception();
    }
  }
};
}  // namespace detail

// ---- JobHandle ----

void JobHandle::Complete() {
  if (!_state) return;
  detail::JobState& s = *_state;
  if (s.inlinePending) {
    // Cleared before the run, so a second Complete, even one made from inside the job, takes the
    // waiting branch, finds chunksLeft at 0 and returns.
    s.inlinePending = false;
    try {
      for (size_t i = 0; i < s.refs.size(); ++i) {
        Transform* t = s.refs[i].Get();
        if (!t) continue;
        TransformAccess access(t);
        s.job(static_cast<int>(i), access);
      }
    } catch (...) {
      s.error = std::current_exception();
    }
    s.done = true;
  } else {
    std::unique_lock lock(s.mutex);
    s.finished.wait(lock, [&] { return s.chunksLeft == 0; });
    s.done = true;
  }
  if (s.error) {
    // Taking the error out of the state means a later Complete does not throw it again.
    std::exception_ptr e = std::exchange(s.error, nullptr);
    std::rethrow_exception(e);
  }
}

bool JobHandle::IsCompleted() const {
  if (!_state) return true;
  if (_state->inlinePending) return false;
  std::lock_guard lock(_state->mutex);
  return _state->chunksLeft == 0;
}

// ---- TransformAccessArray ----

TransformAccessArray::TransformAccessArray(const std::vector<Transform*>& transforms) {
  for (Transform* t : transforms) _transforms.emplace_back(t);
}

TransformAccessArray::~TransformAccessArray() {
  try {
    CompletePending();
  } catch (...) {
    // The owner is going away; the job's error has nobody left to report to.
  }
}

void TransformAccessArray::CheckCreated(const char* operation) const {
  if (_disposed) throw EngineError(std::string("TransformAccessArray.") + operation + ": the array has been disposed");
}

void TransformAccessArray::CompletePending() {
  // The weak pointer is empty once nothing holds the state any more, which means there is nothing
  // left to wait for. If the job threw, the exception leaves here and the caller's own change to
  // the array is not made.
  if (auto state = _pending.lock()) JobHandle(state).Complete();
  _pending.reset();
}

void TransformAccessArray::Add(Transform* transform) {
  CheckCreated("Add");
  CompletePending();
  _transforms.emplace_back(transform);
}

void TransformAccessArray::RemoveAtSwapBack(int index) {
  CheckCreated("RemoveAtSwapBack");
  if (index < 0 || index >= length()) throw ArgumentOutOfRangeException("index");
  CompletePending();
  // The last entry fills the gap, so order is not kept: removing index 1 from [a, b, c, d] leaves
  // [a, d, c].
  _transforms[static_cast<size_t>(index)] = _transforms.back();
  _transforms.pop_back();
}

Transform* TransformAccessArray::operator[](int index) const {
  CheckCreated("[]");
  if (index < 0 || index >= length()) throw ArgumentOutOfRangeException("index");
  return _transforms[static_cast<size_t>(index)].Get();
}

void TransformAccessArray::Dispose() {
  if (_disposed) return;
  CompletePending();
  _transforms.clear();
  _disposed = true;
}

// ---- JobSystem ----

JobSystem::JobSystem(World& world) : _world(world) {
  _hook = world.AddHook(LoopPhase::AfterLate, [this] { CompleteAll(); });
}

JobSystem::~JobSystem() {
  // The hook goes first because it captures this. The workers must outlive CompleteAll, which
  // waits for chunks that only they can run.
  _world.RemoveHook(_hook);
  try {
    CompleteAll();
  } catch (...) {
    // Shutting down: a job's error has nowhere to go.
  }
  StopWorkers();
}

void JobSystem::UseThreadPool(int workers) {
  // If an outstanding job threw, its error leaves here and the old workers stay in place.
  CompleteAll();
  StopWorkers();
  const int n = std::max(1, workers);
  _stopping = false;
  for (int i = 0; i < n; ++i) _workers.emplace_back([this] { WorkerLoop(); });
}

void JobSystem::UseInline() {
  CompleteAll();
  StopWorkers();
}

void JobSystem::StopWorkers() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  for (std::thread& t : _workers) t.join();
  _workers.clear();
  _stopping = false;
}

void JobSystem::WorkerLoop() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
      // Tested on the queue rather than on _stopping, so workers drain queued chunks before they
      // exit.
      if (_queue.empty()) return;
      task = std::move(_queue.back());
      _queue.pop_back();
    }
    task();
  }
}

void JobSystem::CompleteAll() {
  std::vector<std::shared_ptr<detail::JobState>> jobs;
  // Emptying the list first lets a job schedule another while this loop runs; the new one lands in
  // the fresh list. One failing job does not keep the rest from completing.
  jobs.swap(_outstanding);
  std::exception_ptr first;
  for (auto& state : jobs) {
    if (state->done) continue;
    try {
      JobHandle(state).Complete();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

namespace {
// Whether some listed transform sits under another listed one.
bool Nested(const std::vector<Transform*>& list) {
  std::unordered_set<const Transform*> listed(list.begin(), list.end());
  listed.erase(nullptr);
  // Walks the whole parent chain, so a listed grandparent counts as well as a direct parent.
  for (const Transform* t : list)
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
      if (listed.count(p)) return true;
  return false;
}
}  // namespace

JobHandle JobSystem::Schedule(TransformAccessArray& array, TransformJob job) {
  array.CheckCreated("Schedule");
  // Keeps two jobs from working on the same array at once.
  array.CompletePending();
  auto state = std::make_shared<detail::JobState>();
  state->job = std::move(job);
  _outstanding.push_back(state);
  array._pending = state;

  if (_workers.empty()) {
    state->refs = array._transforms;
    state->inlinePending = true;
    return JobHandle(state);
  }

  // Destroyed entries stay as null so that indices match the array.
  for (const Ref<Transform>& ref : array._transforms) state->transforms.push_back(ref.Get());
  // Worker threads must only read clean world caches above the listed transforms.
  for (Transform* t : state->transforms)
    if (t) (void)t->position();
  // chunksLeft is still 0 here, so the handle reports completed at once, while an error waits in
  // the state for Complete.
  if (Nested(state->transforms)) {
    state->RunRange(0, state->transforms.size());
    return JobHandle(state);
  }

  const size_t n = state->transforms.size();
  // Up to four chunks per worker evens out uneven work. With 10 transforms and 2 workers there are
  // 8 chunks: c = 2 covers 2..3 and c = 3 covers 3..5, each starting where the last ended.
  const size_t chunks = std::min(n, _workers.size() * 4);
  if (chunks == 0) return JobHandle(state);
  // Set before any chunk is queued, since a worker may count it down as soon as _mutex is
  // released.
  state->chunksLeft = static_cast<int>(chunks);
  {
    std::lock_guard lock(_mutex);
    for (size_t c = 0; c < chunks; ++c) {
      const size_t begin = n * c / chunks, end = n * (c + 1) / chunks;
      _queue.push_back([state, begin, end] {
        state->RunRange(begin, end);
        std::lock_guard inner(state->mutex);
        if (--state->chunksLeft == 0) state->finished.notify_all();
      });
    }
  }
  _wake.notify_all();
  return JobHandle(state);
}

JobHandle ScheduleParallelForTransforms(TransformAccessArray& array, TransformJob job) {
  return World::Current().Service<JobSystem>().Schedule(array, std::move(job));
}

}  // namespace engine
