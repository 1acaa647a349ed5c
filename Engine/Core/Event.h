#pragma once
// Event<Args...>: typed multicast callbacks.
//
// - Subscribe(fn) returns a Connection; keep it (or a ScopedConnection) to cut the subscription.
// - Subscribe(target, &T::Method) is keyed by (target, method): subscribing the same pair twice keeps one
//   subscription, and Unsubscribe(target, &T::Method) removes it. A target that is an Object is held by
//   handle: once it is destroyed its handlers are skipped and dropped.
// - Raising while handlers subscribe or unsubscribe is safe: a handler added during a raise is first
//   called on the next raise; a handler removed during a raise is not called again, not even later in the
//   same raise (so nothing calls into an object that went away in the middle of a raise).
// - Either side may die first: a Connection outliving its event does nothing. An event destroyed by
//   one of its handlers ends that raise.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"

namespace engine {

namespace detail {
struct EventKey {
  const void* target = nullptr;
  unsigned char method[2 * sizeof(void*)] = {};
  bool keyed = false;
  bool operator==(const EventKey& o) const {
    return keyed && o.keyed && target == o.target && std::memcmp(method, o.method, sizeof(method)) == 0;
  }
};

class EventCore {
 public:
  virtual ~EventCore() = default;
  virtual void Disconnect(uint64_t id) = 0;
  virtual bool IsConnected(uint64_t id) const = 0;
};

template <class M>
EventKey MakeKey(const void* target, M method) {
  static_assert(sizeof(M) <= sizeof(EventKey::method));
  EventKey key;
  key.target = target;
  std::memcpy(key.method, &method, sizeof(M));
  key.keyed = true;
  return key;
}
}  // namespace detail

class Connection {
 public:
  Connection() = default;
  Connection(std::weak_ptr<detail::EventCore> core, uint64_t id) : _core(std::move(core)), _id(id) {}
  void Disconnect() {
    if (auto core = _core.lock()) core->Disconnect(_id);
    _core.reset();
  }
  bool Connected() const {
    auto core = _core.lock();
    return core && core->IsConnected(_id);
  }

 private:
  std::weak_ptr<detail::EventCore> _core;
  uint64_t _id = 0;
};

class ScopedConnection {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection c) : _c(std::move(c)) {}
  ScopedConnection(ScopedConnection&& o) noexcept : _c(std::exchange(o._c, Connection{})) {}
  ScopedConnection& operator=(ScopedConnection&& o) noexcept {
    if (this != &o) {
      _c.Disconnect();
      _c = std::exchange(o._c, Connection{});
    }
    return *this;
  }
  ScopedConnection& operator=(Connection c) {
    _c.Disconnect();
    _c = std::move(c);
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;
  ~ScopedConnection() { _c.Disconnect(); }
  void Disconnect() { _c.Disconnect(); }
  bool Connected() const { return _c.Connected(); }

 private:
  Connection _c;
};

// Keeps many connections and cuts them all at once (when destroyed, or on Clear).
class ConnectionBag {
 public:
  ConnectionBag() = default;
  ConnectionBag(const ConnectionBag&) = delete;
  ConnectionBag& operator=(const ConnectionBag&) = delete;
  ~ConnectionBag() { Clear(); }
  void Add(Connection c) { _list.push_back(std::move(c)); }
  ConnectionBag& operator+=(Connection c) {
    Add(std::move(c));
    return *this;
  }
  void Clear() {
    for (auto& c : _list) c.Disconnect();
    _list.clear();
  }

 private:
  std::vector<Connection> _list;
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  ~Event() {
    if (_core) _core->owner = nullptr;
  }

  Connection Subscribe(Handler fn) { return Add(detail::EventKey{}, 0, 0, std::move(fn)); }

  template <class T, class R, class... P>
  Connection Subscribe(T* target, R (T::*method)(P...)) {
    return SubscribeMethod(target, method);
  }
  template <class T, class R, class... P>
  Connection Subscribe(const T* target, R (T::*method)(P...) const) {
    return SubscribeMethod(target, method);
  }
  template <class T, class R, class... P>
  void Unsubscribe(const T* target, R (T::*method)(P...)) {
    Remove(detail::MakeKey(target, method));
  }
  template <class T, class R, class... P>
  void Unsubscribe(const T* target, R (T::*method)(P...) const) {
    Remove(detail::MakeKey(target, method));
  }
  void Unsubscribe(Connection& c) { c.Disconnect(); }

  void Invoke(Args... args) {
    if (!_core) return;
    Core& core = *_core;
    std::shared_ptr<Core> keep = _core;  // the event may be destroyed by a handler
    ++core.raising;
    const size_t count = core.entries.size();
    for (size_t i = 0; i < count && i < core.entries.size() && core.owner; ++i) {
      Entry& e = core.entries[i];
      if (!e.alive) continue;
      if (e.targetSlot != 0 && !detail::Handles::Lookup(e.targetSlot, e.targetGeneration)) {
        e.alive = false;
        core.dirty = true;
        continue;
      }
      std::shared_ptr<Handler> fn = e.fn;  // the entry vector may grow during the call
      (*fn)(args...);
    }
    if (--core.raising == 0 && core.dirty) core.Compact();
  }
  void operator()(Args... args) { Invoke(std::forward<Args>(args)...); }

  bool HasListeners() const {
    if (!_core) return false;
    for (const Entry& e : _core->entries)
      if (e.alive && (e.targetSlot == 0 || detail::Handles::Lookup(e.targetSlot, e.targetGeneration))) return true;
    return false;
  }
  int ListenerCount() const {
    int n = 0;
    if (_core)
      for (const Entry& e : _core->entries)
        if (e.alive && (e.targetSlot == 0 || detail::Handles::Lookup(e.targetSlot, e.targetGeneration))) ++n;
    return n;
  }
  void Clear() {
    if (!_core) return;
    for (Entry& e : _core->entries) e.alive = false;
    _core->dirty = true;
    if (_core->raising == 0) _core->Compact();
  }

 private:
  struct Entry {
    uint64_t id;
    detail::EventKey key;
    uint32_t targetSlot;
    uint32_t targetGeneration;
    std::shared_ptr<Handler> fn;
    bool alive;
  };
  struct Core : detail::EventCore {
    Event* owner = nullptr;
    std::vector<Entry> entries;
    uint64_t nextId = 1;
    int raising = 0;
    bool dirty = false;
    void Compact() {
      std::erase_if(entries, [](const Entry& e) { return !e.alive; });
      dirty = false;
    }
    void Disconnect(uint64_t id) override {
      for (Entry& e : entries)
        if (e.id == id && e.alive) {
          e.alive = false;
          dirty = true;
        }
      if (raising == 0 && dirty) Compact();
    }
    bool IsConnected(uint64_t id) const override {
      for (const Entry& e : entries)
        if (e.id == id) return e.alive;
      return false;
    }
  };

  template <class T, class M>
  Connection SubscribeMethod(T* target, M method) {
    detail::EventKey key = detail::MakeKey(static_cast<const void*>(target), method);
    uint32_t slot = 0, gen = 0;
    if constexpr (std::is_base_of_v<Object, std::remove_cv_t<T>>) {
      slot = target->HandleSlot();
      gen = target->HandleGeneration();
    }
    if (_core)
      for (Entry& e : _core->entries) {
        if (!e.alive || !(e.key == key)) continue;
        // A dead Object at the same address is not this target.
        if (e.targetSlot == slot && e.targetGeneration == gen) return Connection(_core, e.id);
        e.alive = false;
        _core->dirty = true;
      }
    if (_core && _core->raising == 0 && _core->dirty) _core->Compact();
    return Add(key, slot, gen, [target, method](Args... a) { (target->*method)(a...); });
  }

  Connection Add(detail::EventKey key, uint32_t slot, uint32_t gen, Handler fn) {
    if (!_core) {
      _core = std::make_shared<Core>();
      _core->owner = this;
    }
    uint64_t id = _core->nextId++;
    _core->entries.push_back(Entry{id, key, slot, gen, std::make_shared<Handler>(std::move(fn)), true});
    return Connection(_core, id);
  }

  void Remove(const detail::EventKey& key) {
    if (!_core) return;
    for (Entry& e : _core->entries)
      if (e.alive && e.key == key) {
        e.alive = false;
        _core->dirty = true;
      }
    if (_core->raising == 0 && _core->dirty) _core->Compact();
  }

  std::shared_ptr<Core> _core;
};

}  // namespace engine
