/*
 * Runs a message as a chain of tweens linked to its object: the fade-in and the rise start
 * together, the end of the rise starts the delayed fade-out, and the end of that destroys the
 * object. The callbacks hold Refs and copied settings instead of this, so each can check what
 * still exists.
 */
#include "Scripts/HitMessages/HitMessage.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/UiTweens.h"

namespace Scripts::HitMessages {

void HitMessage::Play(const std::string& message, const engine::Color& color) {
  if (engine::TextLabel* label = _value.Get()) label->SetColor(color);
  Play(message);
}

void HitMessage::Play(const std::string& message) {
  engine::GameObject* self = gameObject();
  engine::Ref<engine::GameObject> selfRef(self);
  engine::Ref<engine::TextLabel> labelRef = _value;
  if (engine::TextLabel* label = _value.Get()) {
    label->SetText(message);
    // The label's own alpha is the fade's target, so it is read before being set to 0.
    const float alpha = label->alpha();
    label->SetAlpha(0);
    engine::DOFade(label, alpha, _fadeDuration).SetEase(_fadeEase).SetLink(self);
  }
  const float fadeDuration = _fadeDuration;
  const float destroyDelay = _destroyDelay;
  const engine::Ease fadeEase = _fadeEase;
  engine::Tween::MoveY(transform(), transform()->position().y + _distance, _moveDuration)
      .SetEase(_moveEase)
      .SetLink(self)
      .OnComplete([selfRef, labelRef, fadeDuration, destroyDelay, fadeEase] {
        engine::GameObject* go = selfRef.Get();
        if (go == nullptr) return;
        engine::TextLabel* label = labelRef.Get();
        if (label == nullptr) {
          engine::Object::Destroy(go, destroyDelay);
          return;
        }
        // With the default timings the object goes 0.5 + 0.3 + 0.2 = 1 s after Play.
        engine::DOFade(label, 0, fadeDuration)
            .SetDelay(destroyDelay)
            .SetEase(fadeEase)
            .SetLink(go)
            .OnComplete([selfRef] {
              if (engine::GameObject* g = selfRef.Get()) engine::Object::Destroy(g);
            });
      });
}

}  // namespace Scripts::HitMessages
