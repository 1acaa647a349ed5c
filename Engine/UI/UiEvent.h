#pragma once
// UiEvent: the listener list of a widget (a button's onClick, a slider's onValueChanged). Listeners
// run in the order they were added; one may add or remove listeners, itself included, while the event
// is raised (see Event.h). A (target, method) pair is added once: adding it again keeps one listener.
// Removing: by the same pair, by the Connection AddListener returned, or all at once.
#include <functional>
#include <utility>

#include "Engine/Core/Event.h"

namespace engine {

template <class... Args>
class UiEvent {
 public:
  Connection AddListener(std::function<void(Args...)> fn) { return _event.Subscribe(std::move(fn)); }
  template <class T, class R, class... P>
  Connection AddListener(T* target, R (T::*method)(P...)) {
    return _event.Subscribe(target, method);
  }
  template <class T, class R, class... P>
  void RemoveListener(T* target, R (T::*method)(P...)) {
    _event.Unsubscribe(target, method);
  }
  void RemoveListener(Connection connection) { connection.Disconnect(); }
  void RemoveAllListeners() { _event.Clear(); }
  void Invoke(Args... args) { _event.Invoke(args...); }
  int listenerCount() const { return _event.ListenerCount(); }

 private:
  Event<Args...> _event;
};

}  // namespace engine
