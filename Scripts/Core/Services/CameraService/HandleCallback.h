#pragma once
// HandleCallback<R>: a parameterless callback into one scene object, kept by handle. A queued camera
// request outlives the frame it was made in, so it may only call back into objects that still live:
// the callback is alive while its object is, and calling a dead one does nothing.
//
//   HandleCallback<bool>(this, &BuildingsContainer::CanShowDemonstration)
//   HandleCallback<void>::Bind(building, [](Building& b) { b.Reveal(); })
#include <functional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Ref.h"

namespace Scripts::Core::Services::CameraService {

template <class R>
class HandleCallback {
 public:
  HandleCallback() = default;

  template <class T>
  HandleCallback(T* target, R (T::*method)())
      : HandleCallback(Bind(target, [method](T& t) -> R { return (t.*method)(); })) {}
  template <class T>
  HandleCallback(T* target, R (T::*method)() const)
      : HandleCallback(Bind(target, [method](T& t) -> R { return (t.*method)(); })) {}

  // fn(T&) runs only while target lives; a null target gives an empty callback.
  template <class T, class F>
    requires std::is_invocable_r_v<R, F&, T&>
  static HandleCallback Bind(engine::Ref<T> target, F fn) {
    HandleCallback callback;
    if (!target) return callback;
    callback._alive = [target] { return target.IsAlive(); };
    callback._call = [target, fn = std::move(fn)]() mutable -> R { return fn(*target.Get()); };
    return callback;
  }
  template <class T, class F>
    requires std::is_invocable_r_v<R, F&, T&>
  static HandleCallback Bind(T* target, F fn) {
    return Bind(engine::Ref<T>(target), std::move(fn));
  }

  // A callback was given (its object may have gone since).
  bool IsSet() const { return static_cast<bool>(_call); }
  explicit operator bool() const { return IsSet(); }
  // Set, and its object still lives.
  bool IsAlive() const { return _alive && _alive(); }

  // Runs it while alive; otherwise returns R{} (nothing for void).
  R Invoke() const {
    if (!IsAlive()) return R();
    return _call();
  }

 private:
  std::function<bool()> _alive;
  std::function<R()> _call;
};

}  // namespace Scripts::Core::Services::CameraService
