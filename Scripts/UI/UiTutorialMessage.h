#pragma once
// The tutorial banner: a title that scales in and then pulses while shown. Hidden until a quest or the
// first-theft demonstration shows it; that demonstration also makes copies from it, which are set up
// when the container makes them.
#include <functional>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/TextLabel.h"

namespace Scripts::UI {

class UiTutorialMessage : public engine::Behaviour, public engine::Injectable<UiTutorialMessage> {
 public:
  engine::TextLabel* Title() const { return _title.Get(); }
  bool IsActive() const { return _isActive; }
  const engine::Vector3& RegularScale() const { return _regularScale; }

  // Switches the banner off and records its scale.
  void Construct() { Init(); }
  void Init();

  // An empty text does nothing. A hidden banner scales in and then pulses; a shown one pops when the
  // text changes (the pulse goes on). The label takes the text either way.
  void ShowMessage(const std::string& text);
  // Scales out over 0.3 s, then switches off, or runs onHidden instead when one is given (the caller
  // then disposes of the banner). Nothing when hidden.
  void HideMessage(std::function<void()> onHidden = nullptr);
  // An endless pulse to _pulseFactor times the regular scale and back, replacing running tweens.
  void DoPulse();
  std::string GetMessage() const;

  template <class V>
  void Fields(V& v) {
    v("_title", _title);
    v("_pulseFactor", _pulseFactor);
    v("_pulseDuration", _pulseDuration);
    v("_pulseEase", _pulseEase);
  }

 private:
  engine::Ref<engine::TextLabel> _title;
  float _pulseFactor = 1.03f;
  float _pulseDuration = 1;
  engine::Ease _pulseEase = engine::Ease::OutQuad;
  engine::Vector3 _regularScale = engine::Vector3::one;
  bool _isActive = false;
};

}  // namespace Scripts::UI
