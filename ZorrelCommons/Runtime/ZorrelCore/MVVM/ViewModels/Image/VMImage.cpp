/*
 * Routes pointer input on an image into the bound model: press and release tint the element's
 * canvas renderer through one shared helper, while a click invokes the channel or writes the flag.
 * Where the renderer, channel or data lookup yields nothing, that action alone is skipped.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Image/VMImage.h"

#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComponentBindings.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Image {

using ViewModels::detail::Cached;

void detail::PressTint::Tint(const engine::Component& owner, const engine::Color& color) {
  // The colour is written outright and no earlier one is saved, so a release leaves white.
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
