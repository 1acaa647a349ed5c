/*
 * Builds tween sequences that animate the binding's transform on each event or flag value. A
 * handler reads its starting state, spawns a sequence and queues steps whose closures hold
 * references and copied values instead of the binding. Handlers that store the sequence end the
 * previous one first, by finishing or dropping it; the others let sequences overlap.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Tweens/VMTweens.h"

#include "Engine/Math/Mathf.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/BindingSupport.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Tweens {

using engine::Mathf;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using EZTween::EZ;
using EZTween::EZCurve;
using EZTween::EZData;

namespace {
// A one-shot of fx at the target's position, when both are there.
EZ& AppendEffect(EZ& sequence, Ref<engine::ParticleSystem> fx, Ref<Transform> target) {
  // Both references are tested when the step runs, not when it is queued, because the target may
  // be gone by then.
  return sequence.Call([fx, target](EZData) {
    if (fx && target) Pooling::PoolingExt::PlayOneShot(fx, target->position());
  });
}
}  // namespace

void VMTweenBounce::OnValue() {
  // Finishing the old squash instead of dropping it applies its end state before the new one
  // begins.
  detail::EndSequence(_sequence, true);
  _sequence = EZ::Spawn();
  detail::AppendSquash(*_sequence, Ref<Transform>(transform()));
}

void VMTweenBounceScaleRotate::OnValue() {
  const Ref<Transform> target(transform());
  const Vector3 euler = transform()->localEulerAngles();
  std::shared_ptr<EZ> sequence = EZ::Spawn();
  sequence->Tween(0.5f, [target, euler](EZData d) {
    if (!target) return;
    // Only y turns: a starting yaw of 30 ends at 390, the same facing.
    target->SetLocalEulerAngles({euler.x, euler.y + 360 * Mathf::Clamp01(d.QuintOut()), euler.z});
    // The swell is 1 at both ends and peaks halfway, at 1 + 0.5 x 0.5 = 1.25.
    const float s = 1 + d.Linear * (1 - d.Linear);
    target->SetLocalScale({s, s, s});
  });
  AppendEffect(*sequence, fx, target);
  detail::AppendSquash(*sequence, target);
}

void VMTweenDrop::OnValue() {
  Transform* self = transform();
  const Ref<Transform> target(self);
  // The closures share ownership of the rest pose, so the final count-down still has valid memory
  // if the binding is destroyed first.
  const std::shared_ptr<Rest> rest = _rest;
  // Only the first drop in the air records the pose. If it starts at y = 1, a second event at y =
  // 2.5 still uses 1 and peaks at 3, not 4.5. The count falls again once the descent ends, before
  // fx and squash.
  if (rest->falling++ == 0) {
    rest->position = self->localPosition();
    rest->euler = self->localEulerAngles();
  }
  const Vector3 p0 = rest->position;
  const Vector3 r0 = rest->euler;
  const Vector3 p1 = p0 + Vector3(0, 2, 0);
  const Vector3 r1 = r0 + Vector3(0, 0, 45);
  self->SetLocalPosition(p1);

  std::shared_ptr<EZ> sequence = EZ::Spawn();
  sequence
      ->Tween(0.3f,
              [target, p0, p1, r0, r1](EZData d) {
                if (!target) return;
                target->SetLocalPosition(detail::Lerp(p0, p1, Mathf::Clamp01(d.QuintOut())));
                target->SetLocalEulerAngles(detail::Lerp(r0, r1, Mathf::Clamp01(d.QuadOut())));
                // BackOut is left unclamped here, unlike the position and angle easings, so the
                // scale can pass 1 before settling.
                const float s = d.BackOut();
                target->SetLocalScale({s, s, s});
              })
      .Tween(0.15f,
             [target, p0, p1, r0, r1](EZData d) {
               if (!target) return;
               target->SetLocalPosition(detail::Lerp(p1, p0, Mathf::Clamp01(d.QuadOut())));
               target->SetLocalEulerAngles(detail::Lerp(r1, r0, Mathf::Clamp01(d.QuadOut())));
             })
      .Call([rest](EZData) { --rest->falling; });
  AppendEffect(*sequence, fx, target);
  detail::AppendSquash(*sequence, target);
}

// The lambda captures nothing, which lets it convert to the plain function pointer Setter.
VMTweenScale::VMTweenScale() : VMTweenCurves3([](Transform& t, const Vector3& v) { t.SetLocalScale(v); }) {}

VMTweenTranslate::VMTweenTranslate()
    : VMTweenCurves3([](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }) {}

void VMTweenCurves3::OnValue() {
  detail::EndSequence(_sequence, false);
  const Ref<Transform> target(transform());
  _sequence = EZ::Spawn();
  // The curves are captured by value, so editing the binding does not alter a running tween. They
  // are read at progress, not seconds: with duration 0.3, the point 0.15 s in samples them at 0.5.
  _sequence->Tween(duration, [target, setter = _setter, x = xCurve, y = yCurve, z = zCurve](EZData d) {
    if (target) setter(*target, {x.Evaluate(d.Linear), y.Evaluate(d.Linear), z.Evaluate(d.Linear)});
  });
}

void VMTweenTRS::OnValue() {
  detail::EndSequence(_sequence, false);
  const Ref<Transform> target(transform());
  _sequence = EZ::Spawn();
  struct Curves {
    engine::AnimationCurve px, py, pz, rx, ry, rz, sx, sy, sz;
  };
  // Copied, so a running tween does not read the binding.
  Curves c{xPos, yPos, zPos, xRot, yRot, zRot, xScale, yScale, zScale};
  // The local copy is moved into the closure, which avoids copying nine curves twice.
  _sequence->Tween(duration, [target, c = std::move(c)](EZData d) {
    if (!target) return;
    const float t = d.Linear;
    target->SetLocalPosition({c.px.Evaluate(t), c.py.Evaluate(t), c.pz.Evaluate(t)});
    target->SetLocalEulerAngles({c.rx.Evaluate(t), c.ry.Evaluate(t), c.rz.Evaluate(t)});
    target->SetLocalScale({c.sx.Evaluate(t), c.sy.Evaluate(t), c.sz.Evaluate(t)});
  });
}

// Dropping leaves the transform at the last pose written; it is not carried on to the curves' end.
void VMTweenTRS::OnDisable() { detail::EndSequence(_sequence, false); }

VMTweenToggleAngle::VMTweenToggleAngle()
    : VMTweenToggle3([](const Transform& t) { return t.localEulerAngles(); },
                     [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }) {}

VMTweenToggleScale::VMTweenToggleScale()
    : VMTweenToggle3([](const Transform& t) { return t.localScale(); },
                     [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }) {}

void VMTweenToggle3::OnValue(bool value) {
  detail::EndSequence(_sequence, false);
  const Ref<Transform> target(transform());
  // Read after the old tween is dropped, so a toggle in mid-flight continues from the pose on
  // screen. Angles blend as plain numbers: from 350 to 10 the turn runs back through 180, not
  // forward across 0.
  const Vector3 start = _getter(*transform());
  const Vector3 end = value ? onTrue : onFalse;
  _sequence = EZ::Spawn();
  _sequence->Tween(duration, [target, setter = _setter, start, end](EZData d) {
    if (target) setter(*target, detail::Lerp(start, end, d.BackOut()));
  });
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Tweens
