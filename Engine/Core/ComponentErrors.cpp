/*
 * Turns what Guard caught into a ComponentError, then counts it, logs it and raises it to the
 * listeners, in that order. The count and the listeners are shared by the whole process.
 */
#include "Engine/Core/ComponentErrors.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeName.h"

namespace engine {

namespace {
int g_count = 0;

std::string Describe(const std::exception_ptr& error) {
  try {
    // An exception_ptr cannot be inspected directly; rethrowing it lets the handlers pick out the
    // message.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown exception";
  }
}
}  // namespace

int ComponentErrors::Count() { return g_count; }

Event<const ComponentError&>& ComponentErrors::Raised() {
  static Event<const ComponentError&> raised;
  return raised;
}

void ComponentErrors::Report(const Ref<Object>& component, const std::type_info& type, const char* callback,
                             const std::exception_ptr& error) {
  ++g_count;
  // Null if the callback destroyed its component; the type was taken beforehand and still names
  // it.
  const Object* alive = component.Get();
  ComponentError report{alive ? alive->name() : std::string("(destroyed)"), ShortTypeName(type), callback,
                        Describe(error)};
  Debug::LogError(report.component + " on '" + report.object + "' threw in " + report.callback + ": " +
                  report.message);
  Raised().Invoke(report);
}

}  // namespace engine
