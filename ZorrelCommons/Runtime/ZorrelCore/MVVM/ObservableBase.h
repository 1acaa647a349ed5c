#pragma once
// What the three observable kinds share: a model publishes them by name through this base, and
// bindings keep an ObservableHandle, which reads as none once the observable is gone (its model was
// destroyed, say), so a cached lookup never touches freed memory.
//
// Also the per-type rules the observables use: equality ("did it change?"), null tests, and the short
// type name that lookup warnings print.
#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Math/Color.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {

class ObservableBase {
 public:
  ObservableBase() = default;
  virtual ~ObservableBase() = default;
  ObservableBase(const ObservableBase&) = delete;
  ObservableBase& operator=(const ObservableBase&) = delete;

 private:
  template <class O>
  friend class ObservableHandle;
  std::shared_ptr<const char> _life = std::make_shared<const char>('\0');
};

template <class O>
class ObservableHandle {
 public:
  ObservableHandle() = default;
  explicit ObservableHandle(O* observable) : _observable(observable) {
    if (observable) _life = static_cast<const ObservableBase*>(observable)->_life;
  }
  O* Get() const { return _life.expired() ? nullptr : _observable; }

 private:
  O* _observable = nullptr;
  std::weak_ptr<const char> _life;
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<engine::Ref<U>> : std::true_type {
  using Target = U;
};

inline bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
}  // namespace detail

// Numbers and colours compare exactly, component by component (NaN equals NaN, as a stored NaN must
// not notify on every write); handles by identity; everything else by its own ==.
template <class T>
bool ObservableEquals(const T& a, const T& b) {
  if constexpr (std::is_floating_point_v<T>) {
    return a == b || (std::isnan(a) && std::isnan(b));
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    return detail::SameFloat(a.r, b.r) && detail::SameFloat(a.g, b.g) && detail::SameFloat(a.b, b.b) &&
           detail::SameFloat(a.a, b.a);
  } else {
    return a == b;
  }
}

// Only handles and pointers can be null; a destroyed object's handle reads as null.
template <class T>
bool ObservableIsNull(const T& value) {
  if constexpr (detail::IsRef<T>::value) return value.Get() == nullptr;
  else if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) return value == nullptr;
  else return false;
}

// "Boolean", "Int32", "Single", "String", "Color", else the class name (a handle's target's name).
template <class T>
std::string ObservableTypeName() {
  if constexpr (detail::IsRef<T>::value) return engine::TypeName<typename detail::IsRef<T>::Target>();
  else if constexpr (std::is_pointer_v<T>) return engine::TypeName<std::remove_cv_t<std::remove_pointer_t<T>>>();
  else return engine::TypeName<T>();
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
