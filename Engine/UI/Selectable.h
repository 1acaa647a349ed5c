#pragma once
// Selectable: the base of the widgets a pointer works (Button, Slider, Toggle). A widget is
// interactable when its own flag is set and every enabled CanvasGroup above allows interaction
// (up to one that ignores its parents). A widget that is not interactable still catches pointers
// over its graphics and does nothing with them.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Graphic.h"

namespace engine {

class RectTransform;

class Selectable : public Behaviour {
 public:
  bool interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  bool IsInteractable() const;
  // The graphic a viewer tints with the widget's state; the first Graphic on the object when unset.
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* graphic);
  RectTransform* rectTransform() const;

  template <class V>
  void Fields(V& v) {
    v("_interactable", _interactable);
    v("_targetGraphic", _targetGraphic);
  }

  void Awake() override;

 private:
  bool _interactable = true;
  Ref<Graphic> _targetGraphic;
};

}  // namespace engine
