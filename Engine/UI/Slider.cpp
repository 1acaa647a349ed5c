/*
 * Keeps one value in range and mirrors it into anchors. Code and pointer input both end in Set,
 * which clamps, stores, redraws and then notifies; a press or drag first turns its screen point
 * into a 0..1 position along the axis. Range, rounding and direction changes redraw as well, since
 * the value's place on the track depends on them.
 */
#include "Engine/UI/Slider.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float v) const {
  float c = Mathf::Clamp(v, _minValue, _maxValue);
  if (_wholeNumbers) c = std::round(c);
  return c;
}

// Fields hands _value to a visitor by reference, so a fraction can get in past ClampValue; reads
// therefore round too.
float Slider::value() const { return _wholeNumbers ? std::round(_value) : _value; }

void Slider::Set(float v, bool notify) {
  const float next = ClampValue(v);
  // Also ends the recursion when a listener sets the same value again.
  if (_value == next) return;
  _value = next;
  UpdateVisuals();
  if (notify) _onValueChanged.Invoke(next);
}

void Slider::SetMinValue(float v) {
  _minValue = v;
  Set(_value, true);
  // Set returns early when the value itself stays put, yet its place may have moved: 5 in 0..10
  // sits at 0.5, but at 1/6 once the minimum is 4.
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  _maxValue = v;
  Set(_value, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  _wholeNumbers = v;
  Set(_value, true);
  UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
  _direction = d;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (Mathf::Approximately(_minValue, _maxValue)) return 0;
  return Mathf::InverseLerp(_minValue, _maxValue, value());
}

void Slider::SetNormalizedValue(float v) { SetValue(Mathf::Lerp(_minValue, _maxValue, v)); }

void Slider::SetFillRect(RectTransform* rect) {
  _fillRect = rect;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
  _handleRect = rect;
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = _fillRect.Get()) {
    Vector2 min = Vector2::zero, max = Vector2::one;
    // At n = 0.25 a reversed fill spans 0.75..1 along the axis, a normal one 0..0.25; across the
    // axis it keeps 0..1.
    if (reversed()) min[a] = 1 - n;
    else max[a] = n;
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = _handleRect.Get()) {
    Vector2 min = Vector2::zero, max = Vector2::one;
    min[a] = max[a] = reversed() ? 1 - n : n;
    handle->SetAnchors(min, max);
  }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  RectTransform* area = nullptr;
  if (RectTransform* h = _handleRect.Get()) area = h->parentRect();
  if (!area)
    if (RectTransform* f = _fillRect.Get()) area = f->parentRect();
  if (!area) area = rectTransform();
  if (!area) return;
  const Rect r = area->rect();
  const int a = axis();
  if (r.size()[a] <= 0) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position, eventData.pressEventCamera(),
                                                                local))
    return;
  // Measured from the rectangle's start, not its pivot: local 0 in a rectangle from -50 with size
  // 200 gives 0.25, or 0.75 when reversed.
  const float t = Mathf::Clamp01((local[a] - r.position()[a]) / r.size()[a]);
  SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData* eventData) {
  if (!eventData || eventData->button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(*eventData);
}

void Slider::OnDrag(PointerEventData* eventData) {
  if (!eventData || eventData->button != PointerEventData::InputButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(*eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData* eventData) {
  if (eventData) eventData->useDragThreshold = false;
}

}  // namespace engine
