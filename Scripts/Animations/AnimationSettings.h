/*
 * Holds the duration and ease common to tweens, with derived records adding a target scale or the
 * shape of a shake. Each record passes its members by name and reference to a visitor, which can
 * read or write them.
 */
#pragma once
// Editor-tuned tween settings.
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"

namespace Scripts::Animations {

class AnimationSettings {
 public:
  float Duration() const { return _duration; }
  engine::Ease Ease() const { return _ease; }

  // A template cannot be virtual, so Fields must be called on the concrete type; through a base
  // reference the derived fields would be skipped.
  template <class V>
  void Fields(V& v) {
    v("_duration", _duration);
    v("_ease", _ease);
  }

 private:
  float _duration = 0.4f;
  engine::Ease _ease = engine::Ease::OutQuad;
};

class ScaleSettings : public AnimationSettings {
 public:
  const engine::Vector3& Scale() const { return _scale; }

  template <class V>
  void Fields(V& v) {
    // This Fields hides the base's, so without this call duration and ease would never reach the
    // visitor.
    AnimationSettings::Fields(v);
    v("_scale", _scale);
  }

 private:
  engine::Vector3 _scale;
};

// A rotation shake (degrees per axis).
class ShakeSettings : public AnimationSettings {
 public:
  const engine::Vector3& Strength() const { return _strength; }
  int Vibrato() const { return _vibrato; }
  float Randomness() const { return _randomness; }
  bool FadeOut() const { return _fadeOut; }
  engine::ShakeRandomnessMode RandomnessMode() const { return _randomnessMode; }

  template <class V>
  void Fields(V& v) {
    AnimationSettings::Fields(v);
    v("_strength", _strength);
    v("_vibrato", _vibrato);
    v("_randomness", _randomness);
    v("_fadeOut", _fadeOut);
    v("_randomnessMode", _randomnessMode);
  }

 private:
  engine::Vector3 _strength{1, 1, 1};
  int _vibrato = 10;
  float _randomness = 90;
  bool _fadeOut = true;
  engine::ShakeRandomnessMode _randomnessMode = engine::ShakeRandomnessMode::Full;
};

}  // namespace Scripts::Animations
