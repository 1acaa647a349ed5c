/*
 * The order of the vector is the order of the line, and a walker's index gives both its waiting
 * point and its right to check out. Lookups go through Queue, which first removes destroyed
 * walkers, so those behind move up without being told.
 */
#include "ZorrelCommons/Runtime/Navigation/WalkerQueue.h"

#include <algorithm>

#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Navigation {

const std::vector<engine::Ref<ModelNavigationWalker>>& WalkerQueue::Queue() {
  std::erase_if(_queue, [](const engine::Ref<ModelNavigationWalker>& walker) { return !walker; });
  return _queue;
}

engine::SplineContainer* WalkerQueue::Spline() {
  if (!_spline) _spline = GetComponent<engine::SplineContainer>();
  return _spline.Get();
}

void WalkerQueue::Enqueue(ModelNavigationWalker* walker) {
  if (walker && IndexOf(walker) < 0) _queue.emplace_back(walker);
}

// IndexOf prunes the vector before searching it, so the index still fits at the erase.
void WalkerQueue::Dequeue(ModelNavigationWalker* walker) {
  const int index = IndexOf(walker);
  if (index >= 0) _queue.erase(_queue.begin() + index);
}

int WalkerQueue::IndexOf(ModelNavigationWalker* walker) {
  if (!walker) return -1;
  const auto& queue = Queue();
  const auto it = std::find(queue.begin(), queue.end(), engine::Ref<ModelNavigationWalker>(walker));
  return it == queue.end() ? -1 : static_cast<int>(it - queue.begin());
}

int WalkerQueue::Length() { return static_cast<int>(Queue().size()); }

// With step 0.2 the third walker has index 2 and waits at spline parameter 0.4. Without a spline
// the answer is this object's own position.
engine::Vector3 WalkerQueue::WaitPosition(ModelNavigationWalker* walker) {
  engine::SplineContainer* spline = Spline();
  if (!spline) return transform()->position();
  return spline->EvaluatePosition(step * static_cast<float>(IndexOf(walker)));
}

// An agent may halt its stopping distance short of the target, so that distance widens the radius:
// 0.5 plus the slack gives 0.6.
bool WalkerQueue::AtStart(ModelNavigationWalker* walker) {
  engine::SplineContainer* spline = Spline();
  if (!walker || !spline) return false;
  engine::NavMeshAgent* agent = walker->Agent();
  const float radius = (agent ? agent->stoppingDistance() : 0.0f) + CheckoutSlack;
  return ZorrelCore::Utils::Helper::WithinRadius(walker->transform()->position(), spline->EvaluatePosition(0), radius);
}

bool WalkerQueue::CheckoutReady() {
  const auto& queue = Queue();
  return !queue.empty() && AtStart(queue.front().Get());
}

bool WalkerQueue::CanCheckout(ModelNavigationWalker* walker) {
  const int index = IndexOf(walker);
  if (index >= 1) return false;
  if (index < 0 && Length() > 0) return false;
  return AtStart(walker);
}

}  // namespace ZorrelCommons::Runtime::Navigation
