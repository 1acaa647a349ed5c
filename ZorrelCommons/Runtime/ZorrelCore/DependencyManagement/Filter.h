#pragma once
// Filter<T>: the live set of one component type, in join order. Members join while enabled and leave
// when disabled; systems walk the set every frame, newest member first:
//
//   for (GrassEffector* effector : Locator::Filter<GrassEffector>()) ...
//
// A walk copes with the set changing under it: removing the current member or any other, and adding
// members, are all safe; every member is visited at most once, a member that joins during the walk is
// not visited by it, and one that leaves before its turn is not visited. Walks of the same filter may
// nest (each has its own cursor). Clearing the filter ends the walks in progress.
//
// Members are held by handle: a member destroyed without leaving stays counted but is skipped by walks
// and left out of the member arrays.
//
// Listeners get a fresh array of the members, oldest first, after every change (and once at once when
// they subscribe); the array is built only when someone listens.
#include <functional>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/TypeName.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/ServiceContainer.h"

namespace ZorrelCommons::Runtime::ZorrelCore::DependencyManagement {

template <class T>
class Filter {
 public:
  using Members = std::vector<T*>;
  using Listener = std::function<void(const Members&)>;

  struct End {};

  // One walk's cursor: the index of the member being visited. Not copyable, so a range-for's
  // iterator keeps its address and the filter can fix the cursor up when members leave.
  class Walk {
   public:
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
    ~Walk() {
      if (_filter) std::erase(_filter->_walks, this);
    }
    T* operator*() const { return _current; }
    Walk& operator++() {
      Advance();
      return *this;
    }
    bool operator==(End) const { return _cursor < 0; }

   private:
    friend class Filter;
    explicit Walk(Filter* filter) : _filter(filter), _cursor(static_cast<int>(filter->_list.size())) {
      _filter->_walks.push_back(this);
      Advance();
    }
    void Advance() {
      _current = nullptr;
      while (--_cursor >= 0) {
        if (!_filter || _cursor >= static_cast<int>(_filter->_list.size())) continue;
        if (T* member = _filter->_list[static_cast<size_t>(_cursor)].Get()) {
          _current = member;
          return;
        }
      }
    }
    Filter* _filter;
    int _cursor;
    T* _current = nullptr;
  };

  Filter() = default;
  Filter(const Filter&) = delete;
  Filter& operator=(const Filter&) = delete;
  ~Filter() {
    for (Walk* walk : _walks) walk->_filter = nullptr;
  }

  int Count() const { return static_cast<int>(_list.size()); }
  bool Contains(T* item) const { return item && _data.contains(engine::Ref<T>(item)); }

  // A member already in the set keeps its place and nothing is raised.
  void Add(T* item) {
    if (!item) return;
    if (!detail::IsHandleable(item)) {
      engine::Debug::LogError("Filter<" + engine::TypeName<T>() + ">: only engine objects can join");
      return;
    }
    engine::Ref<T> ref(item);
    if (!_data.insert(ref).second) return;
    _list.push_back(ref);
    Notify();
  }

  bool Remove(T* item) {
    if (!item) return false;
    engine::Ref<T> ref(item);
    if (_data.erase(ref) == 0) return false;
    for (size_t i = 0; i < _list.size(); ++i) {
      if (!(_list[i] == ref)) continue;
      _list.erase(_list.begin() + static_cast<std::ptrdiff_t>(i));
      // Members after i moved down one; a walk that has yet to reach i follows its current member.
      for (Walk* walk : _walks)
        if (static_cast<int>(i) < walk->_cursor) --walk->_cursor;
      break;
    }
    Notify();
    return true;
  }

  // Raises the listeners even when the set was already empty.
  void Clear() {
    _data.clear();
    _list.clear();
    for (Walk* walk : _walks) walk->_cursor = 0;
    Notify();
  }

  // The live members, oldest first.
  Members Snapshot() const {
    Members out;
    out.reserve(_list.size());
    for (const engine::Ref<T>& ref : _list)
      if (T* member = ref.Get()) out.push_back(member);
    return out;
  }

  // A listener subscribed before is moved to the end; the new listener alone is called at once.
  template <class C, class M>
  void AddListener(C* target, M method) {
    if (!target || !method) return;
    _onUpdate.Unsubscribe(target, method);
    _onUpdate.Subscribe(target, method);
    (target->*method)(Snapshot());
  }
  template <class C, class M>
  void RemoveListener(C* target, M method) {
    if (target) _onUpdate.Unsubscribe(target, method);
  }
  engine::Connection AddListener(Listener listener) {
    if (!listener) return {};
    engine::Connection connection = _onUpdate.Subscribe(listener);
    listener(Snapshot());
    return connection;
  }
  void RemoveListener(engine::Connection& connection) { connection.Disconnect(); }

  Walk begin() { return Walk(this); }
  End end() const { return {}; }

 private:
  void Notify() {
    if (_onUpdate.HasListeners()) _onUpdate.Invoke(Snapshot());
  }

  std::unordered_set<engine::Ref<T>> _data;
  std::vector<engine::Ref<T>> _list;
  engine::Event<const Members&> _onUpdate;
  std::vector<Walk*> _walks;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::DependencyManagement
