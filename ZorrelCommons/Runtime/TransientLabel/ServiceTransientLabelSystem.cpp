/*
 * Shows a floating label by spawning a pooled copy of the template, setting it up at the given
 * point and handing it to a tween sequence. Emit returns at once; the rise, the hold, the fade and
 * the return to the pool run later from callbacks. Those callbacks share nothing with the service
 * and hold the label and its template by handle.
 */
#include "ZorrelCommons/Runtime/TransientLabel/ServiceTransientLabelSystem.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Mathf.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/TemplatePool.h"

namespace ZorrelCommons::Runtime::TransientLabel {

using ZorrelCore::DependencyManagement::Locator;
using ZorrelCore::EZTween::EZ;
using ZorrelCore::EZTween::EZData;
using ZorrelCore::Pooling::TemplatePool;

void ServiceTransientLabelSystem::Awake() { Locator::Single<ITransientLabelSystem>().Attach(this); }

void ServiceTransientLabelSystem::Emit(const engine::Vector3& position, const std::string& text,
                                       const engine::Color& colour, float size) {
  engine::TextLabel* prototype = labelTemplate.Get();
  if (!prototype) {
    engine::Debug::LogError("ServiceTransientLabelSystem: no label template", this);
    return;
  }
  engine::TextLabel* label = TemplatePool<engine::TextLabel>::Instance(prototype).Spawn();
  if (!label) return;

  const engine::Vector3 from = position;
  const engine::Vector3 to = position + engine::Vector3{0, 1, 0};
  engine::Color clear = colour;
  clear.a = 0;
  const engine::Color full = colour;

  label->transform()->SetPosition(from);
  label->SetText(text);
  label->SetFontSize(size);
  if (Camera::ServiceCamera* camera = Locator::Resolve<Camera::ServiceCamera>())
    label->transform()->SetRotation(camera->transform()->rotation());

  // Handles, not raw pointers: the label or its template can be destroyed while the sequence runs,
  // and each callback then finds null and skips its work.
  const engine::Ref<engine::TextLabel> ref(label);
  const engine::Ref<engine::TextLabel> pool(prototype);
  EZ::Spawn()
      ->Tween(RiseDuration,
              [ref, clear, full, from, to](EZData d) {
                engine::TextLabel* l = ref.Get();
                if (!l) return;
                // Quintic ease-out for the opacity: halfway through the rise u is 0.5, u to the
                // fifth is about 0.03, so the label is already about 97% opaque. The position uses
                // its own easing.
                const float u = 1 - d.Linear;
                l->SetColor(engine::Color::Lerp(clear, full, engine::Mathf::Clamp01(1 - u * u * u * u * u)));
                l->transform()->SetPosition(from + (to - from) * d.BackOut());
              })
      .Delay(HoldDuration)
      .Tween(FadeDuration,
             [ref, clear, full](EZData d) {
               if (engine::TextLabel* l = ref.Get()) l->SetColor(engine::Color::Lerp(clear, full, 1 - d.Linear));
             })
      .Call([ref, pool](EZData) {
        engine::TextLabel* l = ref.Get();
        engine::TextLabel* p = pool.Get();
        // The template picks the pool, so the label must go back through the same one it was
        // spawned from.
        if (l && p) TemplatePool<engine::TextLabel>::Instance(p).Remove(l);
      });
}

}  // namespace ZorrelCommons::Runtime::TransientLabel
