#pragma once
// EZLoop: while enabled, plays its scale and rotation curves on its own object over and over, one
// pass per `duration` seconds of real time. The curves run over 0..1; the rotation curves are in
// whole turns.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Math/Curve.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween::Commons {

class EZLoop : public engine::Behaviour {
 public:
  float duration = 1;
  engine::AnimationCurve scaleX = engine::AnimationCurve::Constant(0, 1, 1);
  engine::AnimationCurve scaleY = engine::AnimationCurve::Constant(0, 1, 1);
  engine::AnimationCurve scaleZ = engine::AnimationCurve::Constant(0, 1, 1);
  engine::AnimationCurve rotX = engine::AnimationCurve::Constant(0, 1, 0);
  engine::AnimationCurve rotY = engine::AnimationCurve::Constant(0, 1, 0);
  engine::AnimationCurve rotZ = engine::AnimationCurve::Constant(0, 1, 0);

  template <class V>
  void Fields(V& v) {
    v("duration", duration);
    v("scaleX", scaleX);
    v("scaleY", scaleY);
    v("scaleZ", scaleZ);
    v("rotX", rotX);
    v("rotY", rotY);
    v("rotZ", rotZ);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Apply(float t);

  std::shared_ptr<EZ> _ez;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::EZTween::Commons
