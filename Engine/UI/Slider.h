#pragma once
// Slider: a value between minValue and maxValue (rounded with wholeNumbers), set by code or by
// pressing and dragging along its rectangle (the handle's parent when there is a handle, else the
// fill's parent, else its own). onValueChanged is raised whenever the value changes, not when it is
// set to what it already is; SetValueWithoutNotify changes it silently. The fill's anchors and the
// handle's anchors follow the value along the slider's direction.
#include "Engine/Core/Ref.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiEvent.h"

namespace engine {

class Slider : public Selectable,
               public IPointerDownHandler,
               public IDragHandler,
               public IInitializePotentialDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float minValue() const { return _minValue; }
  float maxValue() const { return _maxValue; }
  bool wholeNumbers() const { return _wholeNumbers; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool v);
  Direction direction() const { return _direction; }
  void SetDirection(Direction d);

  float value() const;
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // 0..1 across the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  RectTransform* fillRect() const { return _fillRect.Get(); }
  RectTransform* handleRect() const { return _handleRect.Get(); }
  void SetFillRect(RectTransform* rect);
  void SetHandleRect(RectTransform* rect);

  UiEvent<float>& onValueChanged() { return _onValueChanged; }

  void OnPointerDown(PointerEventData* eventData) override;
  void OnDrag(PointerEventData* eventData) override;
  void OnInitializePotentialDrag(PointerEventData* eventData) override;

  template <class V>
  void Fields(V& v) {
    Selectable::Fields(v);
    v("_minValue", _minValue);
    v("_maxValue", _maxValue);
    v("_wholeNumbers", _wholeNumbers);
    v("_value", _value);
    v("_direction", _direction);
    v("_fillRect", _fillRect);
    v("_handleRect", _handleRect);
  }
  void Start() override { UpdateVisuals(); }

 private:
  void Set(float v, bool notify);
  float ClampValue(float v) const;
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  int axis() const { return _direction == Direction::LeftToRight || _direction == Direction::RightToLeft ? 0 : 1; }
  bool reversed() const { return _direction == Direction::RightToLeft || _direction == Direction::TopToBottom; }

  float _minValue = 0;
  float _maxValue = 1;
  bool _wholeNumbers = false;
  float _value = 0;
  Direction _direction = Direction::LeftToRight;
  Ref<RectTransform> _fillRect;
  Ref<RectTransform> _handleRect;
  UiEvent<float> _onValueChanged;
};

}  // namespace engine
