/*
 * Enabling builds a looping sequence of two steps, a loop marker and one timed step whose action
 * samples the curves onto the transform; disabling clears it, and the next enable starts a fresh
 * one.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/Commons/EZLoop.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween::Commons {

void EZLoop::OnEnable() {
  if (_ez) _ez->Clear();
  _ez = nullptr;
  // Written as a negated comparison so that a NaN duration is refused too.
  if (!(duration > 0)) {
    // A loop of steps that take no time could never let the frame end.
    engine::Debug::LogError("EZLoop: duration must be above 0, got " + std::to_string(duration) + "; not playing", this);
    return;
  }
  _ez = EZ::Spawn();
  _ez->Loop().Tween(duration, [self = engine::Ref<EZLoop>(this)](EZData data) {
    EZLoop* loop = self.Get();
    // The throw makes the running tick clear the sequence, which the runner would otherwise keep
    // alive and looping.
    if (!loop) throw engine::EngineError("EZLoop: its object was destroyed");
    loop->Apply(data.Linear);
  });
}

void EZLoop::OnDisable() {
  if (_ez) _ez->Clear();
}

void EZLoop::Apply(float t) {
  engine::Transform* target = transform();
  target->SetLocalScale(engine::Vector3(scaleX.Evaluate(t), scaleY.Evaluate(t), scaleZ.Evaluate(t)));
  target->SetLocalRotation(engine::Quaternion::Euler(rotX.Evaluate(t) * 360, rotY.Evaluate(t) * 360, rotZ.Evaluate(t) * 360));
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween::Commons
