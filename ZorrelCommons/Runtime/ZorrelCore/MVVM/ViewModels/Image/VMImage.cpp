#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Image/VMImage.h"

#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/BindingSupport.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Image {

using ViewModels::detail::Cached;

void VMImageColor::OnValue(engine::Color value) {
  if (engine::Image* image = Cached(_image, *this)) image->SetColor(value);
}

void VMImageColorGradient::OnValue(float value) {
  if (engine::Image* image = Cached(_image, *this)) image->SetColor(gradient.Evaluate(value));
}

void VMImageContent::OnValue(engine::Ref<engine::Sprite> value) {
  if (engine::Image* image = Cached(_image, *this)) image->SetSprite(value.Get());
}

void VMImageFill::OnValue(float value) {
  if (engine::Image* image = Cached(_image, *this)) image->SetFillAmount(value);
}

void VMImageToggle::OnValue(bool value) {
  if (engine::Image* image = Cached(_image, *this)) image->SetSprite((value ? onTrue : onFalse).Get());
}

void detail::PressTint::Tint(const engine::Component& owner, const engine::Color& color) {
  if (engine::CanvasRenderer* renderer = Cached(_renderer, owner)) renderer->SetColor(color);
}

void VMImageClick::OnPointerDown(engine::PointerEventData*) { _renderer.Press(*this); }
void VMImageClick::OnPointerUp(engine::PointerEventData*) { _renderer.Release(*this); }
void VMImageClick::OnPointerClick(engine::PointerEventData*) {
  if (ObservableChannel<>* channel = Channel()) channel->Invoke();
}

void VMImageClickBool::OnPointerDown(engine::PointerEventData*) { _renderer.Press(*this); }
void VMImageClickBool::OnPointerUp(engine::PointerEventData*) { _renderer.Release(*this); }
void VMImageClickBool::OnPointerClick(engine::PointerEventData*) {
  if (ObservableData<bool>* data = Data()) data->SetValue(targetState);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Image
