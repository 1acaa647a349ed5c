#pragma once
// Callback<Args...>: one listener that input services keep and later take back by equality.
//
//   Callback<JoystickState>(this, &Walker::OnJoystick)   equal to any other made from the same
//                                                        target and method
//   Callback<>([] { ... })                               equal only to its own copies
//
// A target that is an engine object is held by handle: once it is destroyed, calling does nothing.
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"

namespace ZorrelCommons::Runtime::Input {

template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class C, class M>
    requires std::is_member_function_pointer_v<M>
  Callback(C* target, M method) {
    if (!target || !method) return;
    static_assert(sizeof(M) <= sizeof(_method));
    _target = target;
    std::memcpy(_method, &method, sizeof(M));
    if constexpr (std::is_base_of_v<engine::Object, C>) {
      _fn = [ref = engine::Ref<C>(target), method](Args... args) {
        if (C* t = ref.Get()) (t->*method)(args...);
      };
    } else {
      _fn = [target, method](Args... args) { (target->*method)(args...); };
    }
  }

  template <class F>
    requires(std::invocable<F, Args...> && !std::is_same_v<std::decay_t<F>, Callback>)
  explicit Callback(F fn) : _fn(std::move(fn)), _identity(std::make_shared<char>()) {}

  explicit operator bool() const { return static_cast<bool>(_fn); }

  void operator()(Args... args) const {
    if (_fn) _fn(args...);
  }

  bool operator==(const Callback& other) const {
    if (_identity || other._identity) return _identity == other._identity;
    if (!_target || !other._target) return !_fn && !other._fn;
    return _target == other._target && std::memcmp(_method, other._method, sizeof(_method)) == 0;
  }

 private:
  std::function<void(Args...)> _fn;
  const void* _target = nullptr;
  unsigned char _method[2 * sizeof(void*)] = {};
  std::shared_ptr<char> _identity;
};

}  // namespace ZorrelCommons::Runtime::Input
