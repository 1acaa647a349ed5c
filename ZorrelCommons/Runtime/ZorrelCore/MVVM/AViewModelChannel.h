#pragma once
// AViewModelChannel<T>: the base of bindings that react to one ObservableChannel<T> of a model;
// AViewModelChannel<> (T = void) to a plain ObservableChannel<>. Found and subscribed as
// AViewModelData finds its observable (see there), but a channel binding hears only the events raised
// after its Start. A binding may raise its own channel (Channel()->Invoke), which reaches every
// binding of that channel, itself included.
//
// Subclasses override OnValue; one that overrides Start or OnDestroy calls the base's.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableChannel.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {

namespace detail {
// The lookup and subscription shared by the typed and the plain channel binding.
template <class T, class Derived>
class ChannelBindingBase : public engine::Behaviour {
 public:
  std::string property;

  template <class V>
  void Fields(V& v) {
    v("property", property);
  }

  ModelBehaviour* Model() {
    if (ModelBehaviour* model = _model.Get()) return model;
    ModelBehaviour* found = gameObject()->GetComponentInParent<ModelBehaviour>(true);
    _model = found;
    return found;
  }

  ObservableChannel<T>* Channel() {
    if (ObservableChannel<T>* channel = _channel.Get()) return channel;
    ModelBehaviour* model = Model();
    if (!model) return nullptr;
    _channel = ObservableHandle<ObservableChannel<T>>(model->GetChannel<T>(property));
    return _channel.Get();
  }

  void Start() override {
    if (ObservableChannel<T>* channel = Channel()) channel->AddListener(Self(), &Derived::Receive);
  }
  void OnDestroy() override {
    if (ObservableChannel<T>* channel = Channel()) channel->RemoveListener(Self(), &Derived::Receive);
  }

 protected:
  ChannelBindingBase() = default;

 private:
  Derived* Self() { return static_cast<Derived*>(this); }

  engine::Ref<ModelBehaviour> _model;
  ObservableHandle<ObservableChannel<T>> _channel;
};
}  // namespace detail

template <class T = void>
class AViewModelChannel : public detail::ChannelBindingBase<T, AViewModelChannel<T>> {
 protected:
  AViewModelChannel() = default;
  virtual void OnValue(T) {}

 private:
  friend class detail::ChannelBindingBase<T, AViewModelChannel<T>>;
  void Receive(const T& value) { OnValue(value); }
};

template <>
class AViewModelChannel<void> : public detail::ChannelBindingBase<void, AViewModelChannel<void>> {
 protected:
  AViewModelChannel() = default;
  virtual void OnValue() {}

 private:
  friend class detail::ChannelBindingBase<void, AViewModelChannel<void>>;
  void Receive() { OnValue(); }
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
