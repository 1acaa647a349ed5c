#pragma once
// VMCanvasVisible (flag): shows or hides the canvas on its object with a 0.3 s scale and fade.
//
// At creation it sets the canvas straight to the bound flag's state (no animation): visible is the
// reference scale factor, alpha 1, canvas, group and ray caster on; hidden is factor 0, alpha 0, all
// off. Then on each value (the replay at start included) it animates from the current factor and
// alpha: the scale factor follows BackOutIn unclamped, the alpha the linear progress; input is off
// while it runs and back on at the end only when shown. A new value fast-forwards the running one.
//
// Reference factor: min(w, h) / 720 of the canvas's display (a world-space canvas 1; a canvas that
// is missing or not a root -1). A canvas group is added when the object has none.
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Raycaster.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Canvas {

class VMCanvasVisible : public AViewModelData<bool> {
 public:
  static constexpr float ReferenceSize = 720;
  static constexpr float Duration = 0.3f;

  void Awake() override;

  // The scale factor the canvas has when shown.
  float ComputedFactor();

 protected:
  void OnValue(bool value) override;

 private:
  engine::Canvas* CanvasComponent();
  engine::CanvasGroup* Group();
  engine::BaseRaycaster* Raycaster();

  engine::Ref<engine::CanvasGroup> _group;
  engine::Ref<engine::BaseRaycaster> _raycaster;
  engine::Ref<engine::Canvas> _canvas;
  std::shared_ptr<EZTween::EZ> _sequence;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Canvas
