#pragma once
// The bindings that differ only in what they write to share these templates. Each writes into one
// component on its own object, found on first use and looked for again while none is there; a
// concrete binding is a one-line class that names the component and its setter:
//
//   class VMImageColor : public VMWrite<engine::Image, engine::Color, &engine::Image::SetColor> {};
//
//   VMWrite<Target, T, Write>            every value, as it is (a Ref as the pointer it holds)
//   VMToggle<Target, Choice, Write>      a flag: onTrue or onFalse
//   VMGradient<Target, Write>            a float: the colour of gradient at it
//
// Write is a member function of Target taking the value, or a function (Target&, value).
#include <type_traits>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Gradient.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {

namespace detail {

// The component of type T on owner's object, looked up on first use (and again while none is there).
template <class T>
T* Cached(engine::Ref<T>& cache, const engine::Component& owner) {
  if (T* found = cache.Get()) return found;
  T* found = owner.GetComponent<T>();
  cache = found;
  return found;
}

template <class T>
const T& Written(const T& value) {
  return value;
}
template <class T>
T* Written(const engine::Ref<T>& value) {
  return value.Get();
}

template <auto Write, class Target, class T>
void WriteInto(Target& target, const T& value) {
  if constexpr (std::is_member_function_pointer_v<decltype(Write)>) (target.*Write)(Written(value));
  else Write(target, Written(value));
}

}  // namespace detail

template <class Target, class T, auto Write>
class VMWrite : public AViewModelData<T> {
 protected:
  void OnValue(T value) override {
    if (Target* target = detail::Cached(_target, *this)) detail::WriteInto<Write>(*target, value);
  }

 private:
  engine::Ref<Target> _target;
};

template <class Target, class Choice, auto Write>
class VMToggle : public AViewModelData<bool> {
 public:
  Choice onTrue;
  Choice onFalse;

  template <class V>
  void Fields(V& v) {
    AViewModelData<bool>::Fields(v);
    v("onTrue", onTrue);
    v("onFalse", onFalse);
  }

 protected:
  void OnValue(bool value) override {
    if (Target* target = detail::Cached(_target, *this)) detail::WriteInto<Write>(*target, value ? onTrue : onFalse);
  }

 private:
  engine::Ref<Target> _target;
};

template <class Target, auto Write>
class VMGradient : public AViewModelData<float> {
 public:
  engine::Gradient gradient;

  template <class V>
  void Fields(V& v) {
    AViewModelData<float>::Fields(v);
    v("gradient", gradient);
  }

 protected:
  void OnValue(float value) override {
    if (Target* target = detail::Cached(_target, *this)) detail::WriteInto<Write>(*target, gradient.Evaluate(value));
  }

 private:
  engine::Ref<Target> _target;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
