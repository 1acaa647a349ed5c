#pragma once
// ScrollRect: a content rectangle moved behind a viewport (the viewport defaults to its own
// rectangle) by dragging, on the enabled axes.
//
// normalizedPosition is (0, 0) when the content's lower left corner lies on the viewport's, (1, 1) when
// its upper right corner does; with content no larger than the viewport on an axis it reads 0 (1 when
// the content sits above or right of the viewport's edge). Setting it moves the content.
// Clamped keeps the content covering the viewport while dragging; Unrestricted lets it go anywhere;
// Elastic is kept as Clamped (no spring or inertia headless). onValueChanged gets the new normalized
// position whenever a drag or a set moves the content.
#include "Engine/Core/Ref.h"
#include "Engine/Math/Rect.h"
#include "Engine/UI/EventInterfaces.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiEvent.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  RectTransform* content() const { return _content.Get(); }
  void SetContent(RectTransform* content) { _content = content; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* viewport) { _viewport = viewport; }
  bool horizontal() const { return _horizontal; }
  void SetHorizontal(bool v) { _horizontal = v; }
  bool vertical() const { return _vertical; }
  void SetVertical(bool v) { _vertical = v; }
  MovementType movementType() const { return _movementType; }
  void SetMovementType(MovementType t) { _movementType = t; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  bool dragging() const { return _dragging; }

  UiEvent<Vector2>& onValueChanged() { return _onValueChanged; }

  void OnInitializePotentialDrag(PointerEventData* eventData) override;
  void OnBeginDrag(PointerEventData* eventData) override;
  void OnDrag(PointerEventData* eventData) override;
  void OnEndDrag(PointerEventData* eventData) override;

  template <class V>
  void Fields(V& v) {
    v("_content", _content);
    v("_viewport", _viewport);
    v("_horizontal", _horizontal);
    v("_vertical", _vertical);
    v("_movementType", _movementType);
  }
  void Awake() override;

 private:
  // The content's bounds in the viewport's local space, and the viewport's rectangle.
  bool Bounds(Rect& content, Rect& view) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  // Content movement for a delta given in viewport units.
  Vector2 ToContentSpace(Vector2 viewportDelta) const;
  // How far the content must move (viewport units) to cover the viewport again.
  Vector2 ClampOffset() const;

  Ref<RectTransform> _content;
  Ref<RectTransform> _viewport;
  bool _horizontal = true;
  bool _vertical = true;
  MovementType _movementType = MovementType::Elastic;
  bool _dragging = false;
  Vector2 _pointerStartLocal;
  Vector2 _contentStartPosition;  // the content's anchored position when the drag began
  UiEvent<Vector2> _onValueChanged;
};

}  // namespace engine
