#pragma once
// One division mark of the wave bar, between two waves, with a check mark once passed.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

namespace Scripts::TowerDefence::UI {

class UiWaveDivision : public engine::Behaviour {
 public:
  float AnchorX() const { return _anchorX; }

  // Keeps anchorX (clamped into 0..1), hides the check mark and sits at that horizontal anchor.
  void Setup(float anchorX);
  void EnableCheckMark();
  void DisableCheckMark();

  template <class V>
  void Fields(V& v) {
    v("_completedCheckMark", _completedCheckMark);
  }

 private:
  engine::Ref<engine::Image> _completedCheckMark;
  float _anchorX = 0;
};

}  // namespace Scripts::TowerDefence::UI
