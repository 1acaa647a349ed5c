#pragma once
// Task<T>: a coroutine run on the main thread by the frame loop.
//
//   Task<void> Blink(Ref<GameObject> target, CancellationToken token) {
//     for (int i = 0; i < 6; ++i) {
//       co_await Delay(0.5f, token);
//       if (target) target->SetActive(!target->activeSelf());
//     }
//   }
//   Blink(Ref<GameObject>(gameObject()), destroyCancellationToken()).Forget();
//
// Tasks are lazy: calling a task function only makes its frame. It starts when it is awaited
// (`co_await` runs it at once, in place, up to its first real wait) or forgotten (`Forget()` runs it
// at once up to its first wait, then hands it to the world's AsyncScheduler). A Task that is neither
// is destroyed unrun; Task is [[nodiscard]] so that the compiler catches it. A Task is awaited or
// forgotten once, as an rvalue: `co_await Child()` or `co_await std::move(task)`.
//
// An exception that leaves a task reaches its awaiter at the `co_await`. One that leaves a forgotten
// task is logged once as an error, except OperationCanceledException, which ends it silently.
// A child that finishes without suspending resumes its parent in place, so a long loop of awaits that
// complete at once does not grow the stack.
//
// Pass state into a task as parameters: they are copied into its frame. A capturing lambda that is
// itself a coroutine keeps its captures in the lambda object, not in the frame, so a temporary one
// dangles once the task suspends; let such a lambda call a named task function instead.
// A member-function task keeps a raw `this`: give each of its waits the owner's destroy token (a
// cancelled routine runs no further step), or make it a static function that takes a Ref.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Async/Fwd.h"
#include "Engine/Async/OperationCanceledException.h"

namespace engine {

namespace detail {

class TaskPromiseBase {
 public:
  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
      TaskPromiseBase& p = h.promise();
      if (p._root) return FinishRoot(h, p);
      if (p._continuation) return p._continuation;
      return std::noop_coroutine();  // finished inside its awaiter's await_suspend, which goes on in place
    }
    void await_resume() const noexcept {}
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() const noexcept { return {}; }
  void unhandled_exception() noexcept { _error = std::current_exception(); }

  std::coroutine_handle<> _continuation;
  std::exception_ptr _error;
  // The runner of the root this task runs under, handed down on each co_await, so that waits need
  // not look it up.
  AsyncScheduler* _scheduler = nullptr;
  uint32_t _rootSlot = 0;
  bool _root = false;

 protected:
  void RethrowIfFailed() {
    if (_error) std::rethrow_exception(_error);
  }

 private:
  // Logs an escaped error and destroys the finished root frame.
  static std::coroutine_handle<> FinishRoot(std::coroutine_handle<> h, TaskPromiseBase& p) noexcept;
};

// Runs a task as a root owned by the current world's scheduler.
void StartRoot(std::coroutine_handle<> h, TaskPromiseBase* p);
[[noreturn]] void ThrowEmptyTask();

template <class T> class TaskPromise : public TaskPromiseBase {
 public:
  Task<T> get_return_object() noexcept;
  template <class U> void return_value(U&& value) { _value.emplace(std::forward<U>(value)); }
  T TakeResult() {
    RethrowIfFailed();
    return std::move(*_value);
  }

 private:
  std::optional<T> _value;
};

template <> class TaskPromise<void> : public TaskPromiseBase {
 public:
  Task<void> get_return_object() noexcept;
  void return_void() const noexcept {}
  void TakeResult() { RethrowIfFailed(); }
};

}  // namespace detail

template <class T> class [[nodiscard]] Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using Handle = std::coroutine_handle<promise_type>;

  Task() noexcept = default;
  Task(Task&& other) noexcept : _h(std::exchange(other._h, {})) {}
  Task& operator=(Task&& other) noexcept {
    if (this != &other) {
      Reset();
      _h = std::exchange(other._h, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task() { Reset(); }

  // False for a default-made or moved-from task.
  bool IsValid() const noexcept { return static_cast<bool>(_h); }

  // Starts the task and lets it run to its end on the frame loop; see the header comment for errors.
  void Forget() && {
    Handle h = std::exchange(_h, {});
    detail::StartRoot(h, h ? &h.promise() : nullptr);
  }

  class Awaiter {
   public:
    explicit Awaiter(Handle h) noexcept : _h(h) {}
    Awaiter(Awaiter&& other) noexcept : _h(std::exchange(other._h, {})) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;
    Awaiter& operator=(Awaiter&&) = delete;
    ~Awaiter() {
      if (_h) _h.destroy();
    }

    bool await_ready() const noexcept { return !_h; }
    template <class P> bool await_suspend(std::coroutine_handle<P> parent) {
      if constexpr (std::is_base_of_v<detail::TaskPromiseBase, P>) _h.promise()._scheduler = parent.promise()._scheduler;
      _h.resume();
      if (_h.done()) return false;
      _h.promise()._continuation = parent;
      return true;
    }
    T await_resume() {
      if (!_h) detail::ThrowEmptyTask();
      return _h.promise().TakeResult();
    }

   private:
    Handle _h;
  };

  Awaiter operator co_await() && noexcept { return Awaiter(std::exchange(_h, {})); }

 private:
  friend promise_type;
  explicit Task(Handle h) noexcept : _h(h) {}
  void Reset() noexcept {
    if (_h) std::exchange(_h, {}).destroy();
  }

  Handle _h;
};

namespace detail {
template <class T> Task<T> TaskPromise<T>::get_return_object() noexcept {
  return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
  return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
}  // namespace detail

}  // namespace engine
