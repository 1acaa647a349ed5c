#pragma once
// Surface: a software frame buffer of 0xAARRGGBB pixels, origin top left, and the few filled shapes
// the frame drawer needs. Coordinates are floats in pixels; a pixel is covered when its centre is
// inside the shape. Colours are blended over what is there by their alpha.
#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"

namespace engine {

class Surface {
 public:
  Surface() = default;
  Surface(int width, int height);
  // Takes width * height pixels, row major.
  Surface(int width, int height, std::vector<uint32_t> pixels);

  int width() const { return _width; }
  int height() const { return _height; }
  const std::vector<uint32_t>& pixels() const { return _pixels; }
  uint32_t At(int x, int y) const { return _pixels[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)]; }
  Color ColorAt(int x, int y) const;

  void Clear(const Color& color);
  void FillRect(float x0, float y0, float x1, float y1, const Color& color);
  // Any simple polygon (even-odd rule); convex ones are what the drawer sends.
  void FillPolygon(std::span<const Vector2> points, const Color& color);
  void FillCircle(Vector2 centre, float radius, const Color& color);
  // A segment as a quad of that width (at least one pixel).
  void DrawLine(Vector2 a, Vector2 b, float width, const Color& color);
  // An 8-bit coverage mask (width * height bytes, row major) at (x, y), tinted by color.
  void BlendMask(int x, int y, int maskWidth, int maskHeight, std::span<const uint8_t> mask, const Color& color);

  static uint32_t Pack(const Color& color);
  static Color Unpack(uint32_t pixel);

 private:
  void BlendSpan(int y, int x0, int x1, uint32_t rgb, uint32_t alpha);

  int _width = 0;
  int _height = 0;
  std::vector<uint32_t> _pixels;
  std::vector<float> _crossings;  // reused by FillPolygon
};

}  // namespace engine
