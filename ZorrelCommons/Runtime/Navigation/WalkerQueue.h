#pragma once
// WalkerQueue: walkers lined up along a spline, the front at its start. Each waits at the spline's
// point step x its place; the front one may check out once it stands at the start. A walker that is
// not queued may check out only while nobody is queued, so it cannot go ahead of the line.
// Walkers destroyed while queued drop out of the line.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Spline.h"
#include "ZorrelCommons/Runtime/Navigation/ModelNavigationWalker.h"

namespace ZorrelCommons::Runtime::Navigation {

class WalkerQueue : public engine::Behaviour {
 public:
  static constexpr float CheckoutSlack = 0.1f;

  float step = 0.2f;

  template <class V>
  void Fields(V& v) {
    v("step", step);
  }

  void Enqueue(ModelNavigationWalker* walker);
  void Dequeue(ModelNavigationWalker* walker);
  int IndexOf(ModelNavigationWalker* walker);
  int Length();
  engine::Vector3 WaitPosition(ModelNavigationWalker* walker);
  bool CheckoutReady();
  bool CanCheckout(ModelNavigationWalker* walker);

  const std::vector<engine::Ref<ModelNavigationWalker>>& Queue();
  // The spline container on this object, looked up on first use.
  engine::SplineContainer* Spline();

 private:
  bool AtStart(ModelNavigationWalker* walker);

  engine::Ref<engine::SplineContainer> _spline;
  std::vector<engine::Ref<ModelNavigationWalker>> _queue;
};

}  // namespace ZorrelCommons::Runtime::Navigation
