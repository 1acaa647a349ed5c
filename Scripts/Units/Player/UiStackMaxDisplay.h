#pragma once
// The full-stack label on the screen canvas, made by the hero's PlayerStackMaxDisplay.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"

namespace Scripts::Units::Player {

class UiStackMaxDisplay : public engine::Behaviour {
 public:
  engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }

  template <class V>
  void Fields(V& v) {
    v("_canvasGroup", _canvasGroup);
  }

 private:
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Scripts::Units::Player
