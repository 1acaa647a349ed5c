#pragma once
// CanvasRenderer: the drawing side of a graphic. Its colour tints the graphic's own colour (white
// leaves it as is; pointer feedback darkens it); cull is set for graphics a RectMask2D hides.
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"

namespace engine {

class CanvasRenderer : public Component {
 public:
  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  float GetAlpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }
  bool cull() const { return _cull; }
  void SetCull(bool value) { _cull = value; }

 private:
  Color _color = Color::white;
  bool _cull = false;
};

}  // namespace engine
