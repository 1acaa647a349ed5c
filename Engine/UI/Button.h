#pragma once
// Button: raises onClick for a left click (press and release over it) while it is active, enabled and
// interactable.
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  UiEvent<>& onClick() { return _onClick; }

  void OnPointerClick(PointerEventData* eventData) override;
  // Clicks it as the pointer would; false (and nothing happens) when it cannot be clicked now.
  bool Press();

 private:
  UiEvent<> _onClick;
};

// Toggle: flips isOn on each click; its graphic (the check mark) is shown while on (the graphic's
// canvas renderer alpha 1, else 0).
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return _isOn; }
  // Raises onValueChanged when the value changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value);
  Graphic* graphic() const;
  void SetGraphic(Graphic* graphic);
  UiEvent<bool>& onValueChanged() { return _onValueChanged; }

  void OnPointerClick(PointerEventData* eventData) override;

  template <class V>
  void Fields(V& v) {
    Selectable::Fields(v);
    v("_isOn", _isOn);
    v("_graphic", _graphic);
  }
  void Start() override { ShowGraphic(); }

 private:
  void ShowGraphic();
  bool _isOn = true;
  Ref<Graphic> _graphic;
  UiEvent<bool> _onValueChanged;
};

}  // namespace engine
