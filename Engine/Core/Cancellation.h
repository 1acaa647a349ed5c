#pragma once
// Cancellation: a CancellationTokenSource hands out tokens; Cancel() flips them all and runs the
// callbacks registered on them, once, in registration order. A default token never cancels.
// A linked source is cancelled when any of its parents is.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
struct CancelState : std::enable_shared_from_this<CancelState> {
  bool cancelled = false;
  bool running = false;  // Cancel is calling the callbacks
  uint64_t nextId = 1;
  struct Callback {
    uint64_t id;
    std::function<void()> fn;
  };
  std::vector<Callback> callbacks;
  void Cancel();
  uint64_t Add(std::function<void()> fn);
  void Remove(uint64_t id);
};
}  // namespace detail

class CancellationRegistration {
 public:
  CancellationRegistration() = default;
  CancellationRegistration(std::weak_ptr<detail::CancelState> s, uint64_t id) : _state(std::move(s)), _id(id) {}
  CancellationRegistration(CancellationRegistration&& o) noexcept : _state(std::move(o._state)), _id(o._id) { o._id = 0; }
  CancellationRegistration& operator=(CancellationRegistration&& o) noexcept {
    if (this != &o) {
      Dispose();
      _state = std::move(o._state);
      _id = o._id;
      o._id = 0;
    }
    return *this;
  }
  CancellationRegistration(const CancellationRegistration&) = delete;
  CancellationRegistration& operator=(const CancellationRegistration&) = delete;
  ~CancellationRegistration() { Dispose(); }
  void Dispose() {
    if (auto s = _state.lock(); s && _id) s->Remove(_id);
    _state.reset();
    _id = 0;
  }

 private:
  std::weak_ptr<detail::CancelState> _state;
  uint64_t _id = 0;
};

class CancellationToken {
 public:
  CancellationToken() = default;
  static CancellationToken None() { return {}; }

  bool IsCancellationRequested() const { return _state && _state->cancelled; }
  bool CanBeCanceled() const { return _state != nullptr; }
  // Runs fn at cancellation, or at once when already cancelled. Dispose the registration to cut it.
  CancellationRegistration Register(std::function<void()> fn) const;
  bool operator==(const CancellationToken& o) const { return _state == o._state; }

 private:
  friend class CancellationTokenSource;
  explicit CancellationToken(std::shared_ptr<detail::CancelState> s) : _state(std::move(s)) {}
  std::shared_ptr<detail::CancelState> _state;
};

class CancellationTokenSource {
 public:
  CancellationTokenSource() : _state(std::make_shared<detail::CancelState>()) {}
  CancellationTokenSource(const CancellationTokenSource&) = delete;
  CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
  CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
  CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
  ~CancellationTokenSource() = default;

  CancellationToken Token() const { return CancellationToken(_state); }
  void Cancel() {
    if (_state) _state->Cancel();
  }
  bool IsCancellationRequested() const { return _state && _state->cancelled; }
  // A fresh source, cancelled when any of the given tokens is.
  static CancellationTokenSource CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens);

 private:
  std::shared_ptr<detail::CancelState> _state;
  std::vector<CancellationRegistration> _links;
};

}  // namespace engine
