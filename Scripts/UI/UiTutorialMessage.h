#pragma once
// The tutorial banner: a title that pulses while shown. Hidden until a quest or the first-theft
// demonstration shows it.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Engine/UI/TextLabel.h"

namespace Scripts::UI {

class UiTutorialMessage : public engine::Behaviour {
 public:
  engine::TextLabel* Title() const { return _title.Get(); }
  bool IsActive() const { return _isActive; }
  const engine::Vector3& RegularScale() const { return _regularScale; }

  // Switches the banner off and records its scale.
  void Construct() { Init(); }
  void Init();

  template <class V>
  void Fields(V& v) {
    v("_title", _title);
    v("_pulseFactor", _pulseFactor);
    v("_pulseDuration", _pulseDuration);
  }

 private:
  engine::Ref<engine::TextLabel> _title;
  float _pulseFactor = 1.03f;
  float _pulseDuration = 1;
  engine::Vector3 _regularScale = engine::Vector3::one;
  bool _isActive = false;
};

}  // namespace Scripts::UI
