#pragma once
// ObservableData<T>: a value that tells its listeners when it changes.
//
// SetValue (or Invoke) with a value equal to the current one does nothing; otherwise the value is
// stored and every listener is called with it, in subscription order. A new listener is called at
// once, alone, with the current value, so it always starts from the current state. Listeners are
// either a (target, method) pair, which is the listener's identity (subscribing it again moves it to
// the end and replays to it, but it still hears each change once; a destroyed engine-object target
// is skipped), or a plain function, cut through its Connection.
#include <functional>
#include <utility>

#include "Engine/Core/Event.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableBase.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM {

template <class T>
class ObservableData : public ObservableBase {
 public:
  using Listener = std::function<void(const T&)>;

  // Notifies nobody.
  explicit ObservableData(T initial = T{}) : _value(std::move(initial)) {}

  const T& Value() const { return _value; }
  void SetValue(T value) {
    if (ObservableEquals(_value, value)) return;
    _value = std::move(value);
    Raise();
  }
  void Invoke(T value) { SetValue(std::move(value)); }
  // Calls every listener with the current value, changed or not.
  void Touch() { Raise(); }

  template <class C, class M>
  void AddListener(C* target, M method) {
    if (!target || !method) return;
    _onValue.Unsubscribe(target, method);
    _onValue.Subscribe(target, method);
    const T current = _value;
    (target->*method)(current);
  }
  template <class C, class M>
  void RemoveListener(C* target, M method) {
    if (target) _onValue.Unsubscribe(target, method);
  }
  engine::Connection AddListener(Listener listener) {
    if (!listener) return {};
    engine::Connection connection = _onValue.Subscribe(listener);
    const T current = _value;
    listener(current);
    return connection;
  }
  void RemoveListener(engine::Connection& connection) { connection.Disconnect(); }

  bool IsNull() const { return ObservableIsNull(_value); }
  bool NotNull() const { return !IsNull(); }

 private:
  void Raise() {
    if (!_onValue.HasListeners()) return;
    // Listeners of one raise all hear this raise's value, even if one of them writes a new one.
    const T current = _value;
    _onValue.Invoke(current);
  }

  T _value;
  engine::Event<const T&> _onValue;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM
