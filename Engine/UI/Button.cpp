/*
 * Turns clicks into button presses and toggle flips. Both accept a null event like a left click
 * and act only while active, enabled and interactable. SetIsOn goes through SetIsOnWithoutNotify,
 * so the check mark is updated before listeners run.
 */
#include "Engine/UI/Button.h"

#include "Engine/UI/CanvasRenderer.h"
#include "Engine/UI/Graphic.h"

namespace engine {

void Button::OnPointerClick(PointerEventData* eventData) {
  if (eventData && eventData->button != PointerEventData::InputButton::Left) return;
  Press();
}

bool Button::Press() {
  if (!isActiveAndEnabled() || !IsInteractable()) return false;
  _onClick.Invoke();
  return true;
}

Graphic* Toggle::graphic() const { return _graphic.Get(); }
void Toggle::SetGraphic(Graphic* graphic) {
  _graphic = graphic;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = _graphic.Get())
    if (CanvasRenderer* r = g->canvasRenderer()) r->SetAlpha(_isOn ? 1.0f : 0.0f);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
  _isOn = value;
  ShowGraphic();
}

void Toggle::SetIsOn(bool value) {
  // An unchanged value ends here, so a listener that sets the same value again does not recurse.
  if (_isOn == value) return;
  SetIsOnWithoutNotify(value);
  _onValueChanged.Invoke(value);
}

void Toggle::OnPointerClick(PointerEventData* eventData) {
  if (eventData && eventData->button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!_isOn);
}

}  // namespace engine
