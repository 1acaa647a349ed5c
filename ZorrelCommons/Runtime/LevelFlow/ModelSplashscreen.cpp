/*
 * Drives three observable values, visibility, message and progress, that views can bind to, and
 * gives callers a short task to wait on.
 */
#include "ZorrelCommons/Runtime/LevelFlow/ModelSplashscreen.h"

#include <chrono>

#include "Engine/Async/FrameWait.h"
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"

namespace ZorrelCommons::Runtime::LevelFlow {

using ZorrelCore::DependencyManagement::Locator;
using ZorrelCore::EZTween::EZ;
using ZorrelCore::EZTween::EZData;

namespace {

engine::Task<void> ShowFor(std::chrono::milliseconds wait) {
  co_await engine::Delay(wait, engine::DelayType::Unscaled);
}

}  // namespace

void ModelSplashscreen::Awake() { Locator::Single<ModelSplashscreen>().Attach(this); }

void ModelSplashscreen::OnDestroy() { Locator::Single<ModelSplashscreen>().Detach(this); }

// A plain function, not a coroutine: the values are set during the call itself and only the wait
// is left to the task. When the splash is already visible just the message changes, so the running
// fill is not restarted.
engine::Task<void> ModelSplashscreen::Show(std::string label) {
  _message.SetValue(std::move(label));
  if (!_visible.Value()) {
    _visible.SetValue(true);
    _progress.SetValue(0);
    // The fill can outlast this object, so each step asks the Ref again.
    const engine::Ref<ModelSplashscreen> self(this);
    EZ::Spawn()->Tween(FillSeconds, [self](EZData d) {
      if (ModelSplashscreen* splash = self.Get()) splash->_progress.SetValue(d.QuadOut());
    });
  }
  return ShowFor(std::chrono::milliseconds(ShowMilliseconds));
}

}  // namespace ZorrelCommons::Runtime::LevelFlow
