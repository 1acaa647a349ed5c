#pragma once
// 2-D rectangle from (x, y) with width and height; y grows upwards. Contains counts the
// min edges as inside and the max edges as outside, so tiled rects never share a point.
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Vector2.h"

namespace engine {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
  constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

  static const Rect zero;

  // A negative width or height is kept as is: xMax() is then below xMin() and nothing is inside.
  constexpr float xMin() const { return x; }
  constexpr float xMax() const { return x + width; }
  constexpr float yMin() const { return y; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 position() const { return {x, y}; }
  constexpr Vector2 min() const { return {xMin(), yMin()}; }
  constexpr Vector2 max() const { return {xMax(), yMax()}; }

  constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
  // True when the interiors overlap; rects that only touch do not.
  constexpr bool Overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }

  static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }
  // (0, 0) is the min corner and (1, 1) the max corner; coordinates are clamped to [0, 1].
  static constexpr Vector2 NormalizedToPoint(const Rect& r, Vector2 normalized) {
    return {Mathf::Lerp(r.xMin(), r.xMax(), normalized.x), Mathf::Lerp(r.yMin(), r.yMax(), normalized.y)};
  }
  static constexpr Vector2 PointToNormalized(const Rect& r, Vector2 point) {
    return {Mathf::InverseLerp(r.xMin(), r.xMax(), point.x), Mathf::InverseLerp(r.yMin(), r.yMax(), point.y)};
  }
};

inline constexpr Rect Rect::zero{0, 0, 0, 0};

constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace engine
