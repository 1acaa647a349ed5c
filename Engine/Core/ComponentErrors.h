#pragma once
// What a component's engine callback throws stops at the engine: it is logged as an error naming the
// object and the component, counted, passed to the listeners (the runner prints it with --events and
// ends with a non-zero exit code), and the frame goes on with the next component.
#include <exception>
#include <string>
#include <typeinfo>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace engine {

struct ComponentError {
  std::string object;     // the object's name
  std::string component;  // the component's type
  std::string callback;   // "Update", "OnTriggerEnter", ...
  std::string message;    // what was thrown
};

class ComponentErrors {
 public:
  // Runs fn, one callback of component, and keeps what it throws from going further.
  template <class F>
  static void Guard(Object* component, const char* callback, F&& fn) {
    // Taken first: the callback may destroy its own component.
    const std::type_info& type = typeid(*component);
    const Ref<Object> self(component);
    try {
      fn();
    } catch (...) {
      Report(self, type, callback, std::current_exception());
    }
  }

  // Errors reported since the process started.
  static int Count();
  // Raised after each error was logged.
  static Event<const ComponentError&>& Raised();

 private:
  static void Report(const Ref<Object>& component, const std::type_info& type, const char* callback,
                     const std::exception_ptr& error);
};

}  // namespace engine
