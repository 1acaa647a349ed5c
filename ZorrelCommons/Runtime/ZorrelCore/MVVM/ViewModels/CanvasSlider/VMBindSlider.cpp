/*
 * Awake starts a task that subscribes OnSliderChanged one frame later, and OnDestroy unsubscribes
 * it. Between them OnValue carries model values to the slider and OnSliderChanged carries slider
 * values to the model, with _applyingModelValue keeping the first from triggering the second.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/CanvasSlider/VMBindSlider.h"

#include "Engine/Async/FrameWait.h"
#include "Engine/Async/Task.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/BindingSupport.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::CanvasSlider {

namespace {
engine::Task<void> ListenAfterFirstPass(engine::Ref<VMBindSlider> binding, engine::Ref<engine::Slider> slider,
                                        void (VMBindSlider::*method)(float), engine::CancellationToken token) {
  co_await engine::NextFrame(token);
  // Either object may have been destroyed during the wait, so both are tested again.
  if (binding && slider) slider->onValueChanged().AddListener(binding.Get(), method);
}
}  // namespace

engine::Slider* VMBindSlider::Component() { return detail::Cached(_component, *this); }

void VMBindSlider::Awake() {
  ListenAfterFirstPass(engine::Ref<VMBindSlider>(this), engine::Ref<engine::Slider>(Component()),
                       &VMBindSlider::OnSliderChanged, destroyCancellationToken())
      .Forget();
}

void VMBindSlider::OnDestroy() {
  if (engine::Slider* slider = _component.Get()) slider->onValueChanged().RemoveListener(this, &VMBindSlider::OnSliderChanged);
  AViewModelData::OnDestroy();
}

void VMBindSlider::OnValue(float value) {
  engine::Slider* slider = Component();
  if (!slider) return;
  // The slider's other listeners still hear the change.
  _applyingModelValue = true;
  // If the slider's maximum is 1, a model value of 1.2 comes back as 1; the flag makes
  // OnSliderChanged ignore it.
  slider->SetValue(value);
  _applyingModelValue = false;
}

void VMBindSlider::OnSliderChanged(float value) {
  if (_applyingModelValue) return;
  if (ObservableData<float>* data = Data()) data->SetValue(value);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::CanvasSlider
