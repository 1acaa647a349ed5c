#pragma once
// Floating text over a unit (damage numbers, pickup texts): it rises while fading in, stays a moment,
// fades out and destroys itself.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/TextLabel.h"

namespace Scripts::HitMessages {

class HitMessage : public engine::Behaviour {
 public:
  void Play(const std::string& message, const engine::Color& color);
  void Play(const std::string& message);

  engine::TextLabel* Label() const { return _value.Get(); }

  template <class V>
  void Fields(V& v) {
    v("_distance", _distance);
    v("_moveDuration", _moveDuration);
    v("_moveEase", _moveEase);
    v("_fadeDuration", _fadeDuration);
    v("_fadeEase", _fadeEase);
    v("_destroyDelay", _destroyDelay);
    v("_value", _value);
  }

 private:
  float _distance = 1;
  float _moveDuration = 0.5f;
  engine::Ease _moveEase = engine::Ease::OutQuad;
  float _fadeDuration = 0.2f;
  engine::Ease _fadeEase = engine::Ease::OutQuad;
  float _destroyDelay = 0.3f;
  engine::Ref<engine::TextLabel> _value;
};

}  // namespace Scripts::HitMessages
