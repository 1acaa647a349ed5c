#pragma once
// AAnalyticsProvider: the base of analytics sinks. ServiceAnalytics hands every event object to every
// provider; a provider reads the kinds it knows through the payload:
//
//   void SendEvent(const AnalyticsPayload& event) override {
//     if (const NodeUpgraded* upgraded = event.As<NodeUpgraded>()) ...
//   }
//
// A provider joins the provider set when enabled and leaves it only when destroyed, so a disabled
// provider still receives events.
#include <typeindex>
#include <typeinfo>

#include "Engine/Core/Component.h"

namespace ZorrelCommons::Runtime::Analytics {

// One event object, borrowed for the length of the call.
class AnalyticsPayload {
 public:
  template <class T>
  explicit AnalyticsPayload(const T& event) : _type(typeid(T)), _event(&event) {}

  std::type_index Type() const { return _type; }
  // The event when it is a T, else null.
  template <class T>
  const T* As() const {
    return _type == std::type_index(typeid(T)) ? static_cast<const T*>(_event) : nullptr;
  }

 private:
  std::type_index _type;
  const void* _event;
};

class AAnalyticsProvider : public engine::Behaviour {
 public:
  template <class T>
  void Send(const T& event) {
    SendEvent(AnalyticsPayload(event));
  }

  void OnEnable() override;
  void OnDestroy() override;

 protected:
  AAnalyticsProvider() = default;
  virtual void SendEvent(const AnalyticsPayload& event) = 0;
};

}  // namespace ZorrelCommons::Runtime::Analytics
