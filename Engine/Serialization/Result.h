#pragma once
// Result<T>: a value or the text of what went wrong. Used where bad data is an expected outcome the
// caller handles (a stored record that does not parse, a store file that cannot be opened), so that
// nothing throws across the call.
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

struct Failure {
  std::string message;
};

template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : _state(std::in_place_index<0>, std::move(value)) {}
  Result(Failure failure) : _state(std::in_place_index<1>, std::move(failure)) {}

  bool Ok() const { return _state.index() == 0; }
  explicit operator bool() const { return Ok(); }

  // Asking a failed result for its value is a programming error, not a data error.
  T& Value() & { return Checked(); }
  const T& Value() const& { return const_cast<Result*>(this)->Checked(); }
  T&& Value() && { return std::move(Checked()); }
  template <class U>
  T ValueOr(U&& fallback) const& {
    return Ok() ? std::get<0>(_state) : static_cast<T>(std::forward<U>(fallback));
  }

  // Empty when Ok().
  const std::string& Error() const {
    static const std::string none;
    return Ok() ? none : std::get<1>(_state).message;
  }

 private:
  T& Checked() {
    if (!Ok()) throw std::logic_error("Result has no value: " + std::get<1>(_state).message);
    return std::get<0>(_state);
  }
  std::variant<T, Failure> _state;
};

template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : _ok(false), _error(std::move(failure.message)) {}

  bool Ok() const { return _ok; }
  explicit operator bool() const { return _ok; }
  const std::string& Error() const { return _error; }

 private:
  bool _ok = true;
  std::string _error;
};

}  // namespace engine
