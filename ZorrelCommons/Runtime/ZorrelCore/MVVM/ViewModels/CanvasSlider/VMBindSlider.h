#pragma once
// VMBindSlider (float): a two-way binding with the slider on its own object. Model values move the
// slider; the slider's own changes (a drag) are written into the model. A model value the slider
// clamps or rounds is not written back: the model keeps what it was given.
//
// It listens to the slider only from its first frame-loop pass after creation, so the value shown
// at start is not written back.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Slider.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::CanvasSlider {

class VMBindSlider : public AViewModelData<float> {
 public:
  void Awake() override;
  void OnDestroy() override;

 protected:
  void OnValue(float value) override;

 private:
  engine::Slider* Component();
  void OnSliderChanged(float value);

  engine::Ref<engine::Slider> _component;
  // Set while a model value moves the slider.
  bool _applyingModelValue = false;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::CanvasSlider
