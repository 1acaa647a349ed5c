/*
 * Keeps the settings of the two picture graphics as plain state. Setters store a value and notify
 * nobody, so whoever draws the graphic has to read the current values. Each class holds its
 * picture through a Ref and hands it out as a raw pointer. Fields passes the stored members by
 * name to a visitor, the inherited Graphic ones first.
 */
#pragma once
// Image: a sprite drawn in its rectangle, tinted by its colour. A Filled image shows fillAmount
// (clamped to 0..1) of itself along fillMethod from fillOrigin. RawImage draws a texture's uvRect
// (0..1 texture coordinates; (0, 0, 1, 1) the whole texture, a moving x scrolls it).
#include "Engine/Core/Ref.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Rect.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace engine {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

  Sprite* sprite() const { return _sprite.Get(); }
  void SetSprite(Sprite* sprite) { _sprite = sprite; }
  Type type() const { return _type; }
  void SetType(Type type) { _type = type; }
  FillMethod fillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  // Clamped on reading as well as in the setter, because Fields hands a visitor the raw member,
  // which could then hold 1.5; this still returns 1.
  float fillAmount() const { return Mathf::Clamp01(_fillAmount); }
  void SetFillAmount(float amount) { _fillAmount = Mathf::Clamp01(amount); }
  bool fillClockwise() const { return _fillClockwise; }
  void SetFillClockwise(bool value) { _fillClockwise = value; }
  int fillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(int origin) { _fillOrigin = origin; }
  bool preserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool value) { _preserveAspect = value; }

  // A member template cannot be virtual, and this one hides Graphic::Fields. The explicit base
  // call is therefore what keeps colour, raycast target and padding in the visited set.
  template <class V>
  void Fields(V& v) {
    Graphic::Fields(v);
    v("_sprite", _sprite);
    v("_type", _type);
    v("_fillMethod", _fillMethod);
    v("_fillAmount", _fillAmount);
    v("_fillClockwise", _fillClockwise);
    v("_fillOrigin", _fillOrigin);
    v("_preserveAspect", _preserveAspect);
  }

 private:
  Ref<Sprite> _sprite;
  Type _type = Type::Simple;
  FillMethod _fillMethod = FillMethod::Radial360;
  float _fillAmount = 1;
  bool _fillClockwise = true;
  int _fillOrigin = 0;
  bool _preserveAspect = false;
};

class RawImage : public Graphic {
 public:
  Texture* texture() const { return _texture.Get(); }
  void SetTexture(Texture* texture) { _texture = texture; }
  const Rect& uvRect() const { return _uvRect; }
  void SetUvRect(const Rect& rect) { _uvRect = rect; }

  template <class V>
  void Fields(V& v) {
    // Without this call the visitor would see only the texture and its rectangle.
    Graphic::Fields(v);
    v("_texture", _texture);
    v("_uvRect", _uvRect);
  }

 private:
  Ref<Texture> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
