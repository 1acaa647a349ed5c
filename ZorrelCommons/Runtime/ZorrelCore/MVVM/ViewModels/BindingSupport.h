#pragma once
// Small pieces the ready-made bindings share.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector3.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComponentBindings.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::detail {

inline engine::Vector3 Lerp(const engine::Vector3& from, const engine::Vector3& to, float t) {
  return from + (to - from) * t;
}

// The squash several tweens end with: a resting scale of 1 is assumed.
inline engine::Vector3 SquashScale(float linear) {
  const float b = EZTween::EZCurve::Bounce(linear);
  return {1 + b / 3, 1 - b / 2, 1 + b / 3};
}

inline EZTween::EZ& AppendSquash(EZTween::EZ& sequence, engine::Ref<engine::Transform> target) {
  return sequence.Tween(0.3f, [target](EZTween::EZData d) {
    if (engine::Transform* t = target.Get()) t->SetLocalScale(SquashScale(d.Linear));
  });
}

// Fast-forwards (forward) or drops the sequence, and forgets it.
inline void EndSequence(std::shared_ptr<EZTween::EZ>& sequence, bool forward) {
  if (!sequence) return;
  std::shared_ptr<EZTween::EZ> old = std::move(sequence);
  if (forward) old->Forward();
  else old->Clear();
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::detail
