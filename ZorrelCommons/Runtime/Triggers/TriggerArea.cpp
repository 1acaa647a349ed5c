/*
 * Compares the invokers in the locator's filter with a remembered list of those inside and turns
 * the differences into signals. Update walks the filter first, then sweeps the list for one entry
 * that the filter no longer holds. The list is changed before each signal goes out, so a handler
 * that asks IsInside gets the new state.
 */
#include "ZorrelCommons/Runtime/Triggers/TriggerArea.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Triggers {

using ZorrelCore::DependencyManagement::Locator;

engine::Collider* TriggerArea::Hitbox() {
  // The handle reads null once the collider is destroyed, and the search then runs again.
  if (engine::Collider* hitbox = _hitbox.Get()) return hitbox;
  _hitbox = GetComponentInChildren<engine::Collider>(true);
  return _hitbox.Get();
}

bool TriggerArea::IsInside(TriggerInvoker* invoker) const {
  return invoker && std::find(_invokersInside.begin(), _invokersInside.end(), engine::Ref<TriggerInvoker>(invoker)) !=
                        _invokersInside.end();
}

void TriggerArea::Emit(TriggerInvoker* invoker, TriggerState state) {
  const SignalTrigger signal{engine::Ref<TriggerArea>(this), engine::Ref<TriggerInvoker>(invoker), state};
  if (!_missing) {
    if (auto* channel = Channel()) channel->Invoke(signal);
    else _missing = true;
  }
  // Read back through the handle, since a handler on the area's channel may have destroyed the
  // invoker.
  if (TriggerInvoker* target = signal.Invoker.Get()) target->Emit(signal);
}

void TriggerArea::Update() {
  engine::Collider* hitbox = Hitbox();
  if (!hitbox) return;
  const engine::Bounds bounds = hitbox->bounds();
  auto& invokers = Locator::Filter<TriggerInvoker>();

  for (TriggerInvoker* invoker : invokers) {
    const engine::Ref<TriggerInvoker> ref(invoker);
    auto it = std::find(_invokersInside.begin(), _invokersInside.end(), ref);
    if (bounds.Contains(invoker->transform()->position())) {
      const bool entered = it == _invokersInside.end();
      if (entered) _invokersInside.push_back(ref);
      Emit(invoker, entered ? TriggerState::Enter : TriggerState::Stay);
    } else if (it != _invokersInside.end()) {
      _invokersInside.erase(it);
      Emit(invoker, TriggerState::Exit);
    }
  }

  for (auto it = _invokersInside.begin(); it != _invokersInside.end(); ++it) {
    TriggerInvoker* invoker = it->Get();
    // A destroyed invoker reads null here, so its Exit reaches the area's channel alone, with a
    // null Invoker.
    if (invoker && invokers.Contains(invoker)) continue;
    _invokersInside.erase(it);
    Emit(invoker, TriggerState::Exit);
    // The erase has invalidated the iterator and handlers may have changed the list, so the sweep
    // ends here.
    break;
  }
}

void TriggerArea::OnDestroy() {
  std::vector<engine::Ref<TriggerInvoker>> inside;
  // Emptying the member first keeps the loop on a private copy that handlers cannot alter.
  inside.swap(_invokersInside);
  // To the invokers alone: the area's own model goes with it.
  for (const engine::Ref<TriggerInvoker>& ref : inside)
    if (TriggerInvoker* invoker = ref.Get()) invoker->Emit({engine::Ref<TriggerArea>(this), ref, TriggerState::Exit});
  AViewModelChannel::OnDestroy();
}

}  // namespace ZorrelCommons::Runtime::Triggers
