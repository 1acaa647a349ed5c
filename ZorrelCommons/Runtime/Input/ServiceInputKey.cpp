/*
 * Maps key codes to callbacks and runs at most one per frame. Others reach it through the locator
 * as IKeyInput, between Awake and OnDestroy.
 */
#include "ZorrelCommons/Runtime/Input/ServiceInputKey.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Input {

using ZorrelCore::DependencyManagement::Locator;

void ServiceInputKey::Awake() { Locator::Single<IKeyInput>().Attach(this); }

void ServiceInputKey::OnDestroy() { Locator::Single<IKeyInput>().Detach(this); }

void ServiceInputKey::Register(engine::KeyCode key, Callback<> callback) {
  for (auto& entry : _listeners)
    if (entry.first == key) {
      // Replaced in place, so the key keeps its rank when several go down together.
      entry.second = std::move(callback);
      return;
    }
  _listeners.emplace_back(key, std::move(callback));
}

void ServiceInputKey::Release(engine::KeyCode key, Callback<> callback) {
  auto it = std::find_if(_listeners.begin(), _listeners.end(), [key](const auto& entry) { return entry.first == key; });
  // The comparison keeps a former owner from removing a callback that has since replaced its own.
  if (it != _listeners.end() && it->second == callback) _listeners.erase(it);
}

void ServiceInputKey::Update() {
  if (!engine::Input::anyKeyDown()) return;
  for (const auto& entry : _listeners) {
    if (!engine::Input::GetKeyDown(entry.first)) continue;
    // A copy: the callback may change the table.
    const Callback<> callback = entry.second;
    callback();
    // Leaving at once also matters because the callback may have registered or released keys,
    // which can invalidate the loop's iterators.
    return;
  }
}

}  // namespace ZorrelCommons::Runtime::Input
