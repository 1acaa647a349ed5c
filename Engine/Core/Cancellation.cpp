#include "Engine/Core/Cancellation.h"

namespace engine {
namespace detail {

void CancelState::Cancel() {
  if (cancelled) return;
  cancelled = true;
  auto keep = shared_from_this();
  // Run by id, in registration order: a callback may dispose a later one (which must then not run)
  // or register a new one (which runs at once, since the token is already cancelled).
  running = true;
  for (size_t i = 0; i < callbacks.size(); ++i) {
    if (!callbacks[i].fn) continue;
    std::function<void()> fn = std::move(callbacks[i].fn);
    callbacks[i].fn = nullptr;
    fn();
  }
  running = false;
  callbacks.clear();
}

uint64_t CancelState::Add(std::function<void()> fn) {
  uint64_t id = nextId++;
  callbacks.push_back({id, std::move(fn)});
  return id;
}

void CancelState::Remove(uint64_t id) {
  if (running) {
    for (auto& c : callbacks)
      if (c.id == id) c.fn = nullptr;
    return;
  }
  std::erase_if(callbacks, [id](const Callback& c) { return c.id == id; });
}

}  // namespace detail

CancellationRegistration CancellationToken::Register(std::function<void()> fn) const {
  if (!_state) return {};
  if (_state->cancelled) {
    fn();
    return {};
  }
  uint64_t id = _state->Add(std::move(fn));
  return CancellationRegistration(_state, id);
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(std::initializer_list<CancellationToken> tokens) {
  CancellationTokenSource linked;
  std::weak_ptr<detail::CancelState> weak = linked._state;
  for (const CancellationToken& t : tokens) {
    if (t.IsCancellationRequested()) {
      linked.Cancel();
      break;
    }
    linked._links.push_back(t.Register([weak] {
      if (auto s = weak.lock()) s->Cancel();
    }));
  }
  return linked;
}

}  // namespace engine
