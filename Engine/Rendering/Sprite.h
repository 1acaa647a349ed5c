#pragma once
// Image assets as data: a texture's size, and a sprite (a rectangle of a texture with a pivot).
// Nothing is decoded headless; a viewer loads the pixels from the asset's name.
#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Rect.h"
#include "Engine/Math/Vector2.h"

namespace engine {

class Texture : public Asset {
 public:
  int width() const { return _width; }
  int height() const { return _height; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_width", _width);
    v("_height", _height);
  }

 private:
  int _width = 0;
  int _height = 0;
};

class Sprite : public Asset {
 public:
  Texture* texture() const { return _texture.Get(); }
  // Pixels of the texture.
  const Rect& rect() const { return _rect; }
  // 0..1 within the rect; (0.5, 0.5) is the centre.
  const Vector2& pivot() const { return _pivot; }
  float pixelsPerUnit() const { return _pixelsPerUnit; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_texture", _texture);
    v("_rect", _rect);
    v("_pivot", _pivot);
    v("_pixelsPerUnit", _pixelsPerUnit);
  }

 private:
  Ref<Texture> _texture;
  Rect _rect;
  Vector2 _pivot{0.5f, 0.5f};
  float _pixelsPerUnit = 100;
};

}  // namespace engine
