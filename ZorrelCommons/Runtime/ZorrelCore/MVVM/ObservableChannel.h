#pragma once
// ObservableChannel<T>: an event with one argument; ObservableChannel<> (T = void): an event without.
// Every Invoke calls every listener; with none it does nothing. No replay: a listener hears only
// later events. Listener identity is as for ObservableData (a (target, method) pair subscribed again
// moves to the end and is still called once per event).
#include <functional>

#include "Engine/Core/Event.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableBase.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {

template <class T = void>
class ObservableChannel : public ObservableBase {
 public:
  using Listener = std::function<void(const T&)>;

  template <class C, class M>
  void AddListener(C* target, M method) {
    if (!target || !method) return;
    _onValue.Unsubscribe(target, method);
    _onValue.Subscribe(target, method);
  }
  template <class C, class M>
  void RemoveListener(C* target, M method) {
    if (target) _onValue.Unsubscribe(target, method);
  }
  engine::Connection AddListener(Listener listener) {
    if (!listener) return {};
    return _onValue.Subscribe(std::move(listener));
  }
  void RemoveListener(engine::Connection& connection) { connection.Disconnect(); }

  void Invoke(const T& argument) { _onValue.Invoke(argument); }

 private:
  engine::Event<const T&> _onValue;
};

template <>
class ObservableChannel<void> : public ObservableBase {
 public:
  using Listener = std::function<void()>;

  template <class C, class M>
  void AddListener(C* target, M method) {
    if (!target || !method) return;
    _onValue.Unsubscribe(target, method);
    _onValue.Subscribe(target, method);
  }
  template <class C, class M>
  void RemoveListener(C* target, M method) {
    if (target) _onValue.Unsubscribe(target, method);
  }
  engine::Connection AddListener(Listener listener) {
    if (!listener) return {};
    return _onValue.Subscribe(std::move(listener));
  }
  void RemoveListener(engine::Connection& connection) { connection.Disconnect(); }

  void Invoke() { _onValue.Invoke(); }

 private:
  engine::Event<> _onValue;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
