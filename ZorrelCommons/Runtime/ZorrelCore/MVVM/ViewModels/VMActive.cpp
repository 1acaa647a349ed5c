/*
 * Switches the binding's own object on or off from a flag or a comparison, at once or through a
 * scale animation. The animated form keeps the object active while it scales and applies the final
 * state as its last step.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/VMActive.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/BindingSupport.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels {

void VMActive::OnValue(bool value) { gameObject()->SetActive(value != invert); }

void VMActiveFloat::OnValue(float value) { gameObject()->SetActive(Compare(mode, value, condition)); }

void VMActiveInt::OnValue(int value) { gameObject()->SetActive(Compare(mode, value, condition)); }

void VMActiveScale::OnValue(bool value) {
  // With invert set, a value of false shows the object and true hides it.
  const bool target = value != invert;
  gameObject()->SetActive(true);

  engine::Transform* self = transform();
  // Read before the old sequence is fast-forwarded: a hide interrupted at scale 0.4 grows back
  // from 0.4, whereas a later read would give 0.
  const engine::Vector3 start = self->localScale();
  const engine::Vector3 end = target ? engine::Vector3(1, 1, 1) : engine::Vector3(0, 0, 0);
  const engine::Ref<engine::ParticleSystem>& fx = target ? fxShow : fxHide;
  if (fx) Pooling::PoolingExt::PlayOneShot(fx, self->position());

  detail::EndSequence(_sequence, true);
  // The old animation's last step may have switched the object off and left it at its end scale:
  // the new one is seen from the scale the value came at.
  gameObject()->SetActive(true);
  self->SetLocalScale(start);
  const engine::Ref<engine::Transform> scaled(self);
  const engine::Ref<engine::GameObject> object(gameObject());
  _sequence = EZTween::EZ::Spawn();
  _sequence
      ->Tween(duration,
              [scaled, start, end](EZTween::EZData d) {
                if (scaled) scaled->SetLocalScale(detail::Lerp(start, end, engine::Mathf::Clamp01(d.Linear)));
              })
      .Call([object, target](EZTween::EZData) {
        // Switching off waits for the shrink to end, since doing it earlier would hide the
        // animation.
        if (object) object->SetActive(target);
      });
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels
