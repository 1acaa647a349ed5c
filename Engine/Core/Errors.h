#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Raised for misuse of the engine (a lookup that must find exactly one object, a bad argument).
class EngineError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The usual "argument out of range" failure; the game raises it for unexpected enumeration values.
class ArgumentOutOfRangeException : public std::out_of_range {
 public:
  explicit ArgumentOutOfRangeException(std::string paramName, std::string message = {})
      : std::out_of_range(message.empty() ? "Specified argument was out of the range of valid values. (Parameter '" + paramName + "')"
                                          : message + " (Parameter '" + paramName + "')"),
        _paramName(std::move(paramName)) {}
  const std::string& ParamName() const { return _paramName; }

 private:
  std::string _paramName;
};

}  // namespace engine
