#pragma once
// Masks clip what lies below them to their rectangle: a point outside it hits nothing below.
// RectMask2D also culls the graphics below that lie wholly outside (padding, left/bottom/right/top,
// moves its edges inwards). Mask clips by its own graphic's rectangle; showMaskGraphic says whether
// that graphic itself is drawn.
#include "Engine/Core/Component.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector4.h"
#include "Engine/UI/EventInterfaces.h"

namespace engine {

class RectTransform;

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
 public:
  const Vector4& padding() const { return _padding; }
  void SetPadding(const Vector4& padding) { _padding = padding; }
  RectTransform* rectTransform() const;
  // Local rectangle less the padding.
  Rect ClipRect() const;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

  template <class V>
  void Fields(V& v) {
    v("_padding", _padding);
  }
  void Awake() override;

 private:
  Vector4 _padding;
};

class Mask : public Behaviour, public ICanvasRaycastFilter {
 public:
  bool showMaskGraphic() const { return _showMaskGraphic; }
  void SetShowMaskGraphic(bool value) { _showMaskGraphic = value; }
  RectTransform* rectTransform() const;

  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

  template <class V>
  void Fields(V& v) {
    v("_showMaskGraphic", _showMaskGraphic);
  }
  void Awake() override;

 private:
  bool _showMaskGraphic = true;
};

}  // namespace engine
