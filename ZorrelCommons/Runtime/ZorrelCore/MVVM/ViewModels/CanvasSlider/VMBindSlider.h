#pragma once
// VMBindSlider (float): a two-way binding with the slider on its own object. Model values move the
// slider; slider changes (a drag, or a model value moving it) are written into the model, where a
// write of the value it already has stops the round trip.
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
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::CanvasSlider
