/*
 * Rasterises filled shapes into a pixel array. FillCircle and DrawLine build polygons for
 * FillPolygon, which like FillRect cuts its shape into horizontal runs for BlendSpan; BlendMask
 * works pixel by pixel. Drawing leaves alpha 255 in each pixel it touches, so a colour's alpha
 * acts only as a blend weight.
 */
#include "Engine/Render/Surface.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {
// Clamps first, so out-of-range colours saturate instead of spilling into the neighbouring
// channel. 0.5 gives 127.5, which rounds to 128.
uint32_t Channel(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

uint32_t Blend(uint32_t dst, uint32_t rgb, uint32_t alpha) {
  if (alpha >= 255) return 0xFF000000u | rgb;
  const uint32_t inv = 255 - alpha;
  auto mix = [&](int shift) {
    const uint32_t d = (dst >> shift) & 0xFF, s = (rgb >> shift) & 0xFF;
    // Adding 127 rounds the division to nearest. White over black at alpha 128 gives (255 * 128 +
    // 127) / 255 = 128.
    return ((s * alpha + d * inv + 127) / 255) << shift;
  };
  return 0xFF000000u | mix(16) | mix(8) | mix(0);
}
}  // namespace

// A size below one becomes one, and pixels start opaque black. _width and _height are declared
// before _pixels, so the allocation uses the clamped values.
Surface::Surface(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)), _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height), 0xFF000000u) {}

Surface::Surface(int width, int height, std::vector<uint32_t> pixels) : Surface(width, height) {
  // A vector of any other length is ignored and the surface stays black, which keeps _pixels at
  // width * height as the row arithmetic needs.
  if (pixels.size() == _pixels.size()) _pixels = std::move(pixels);
}

uint32_t Surface::Pack(const Color& c) { return Channel(c.a) << 24 | Channel(c.r) << 16 | Channel(c.g) << 8 | Channel(c.b); }

Color Surface::Unpack(uint32_t p) {
  return {static_cast<float>((p >> 16) & 0xFF) / 255.0f, static_cast<float>((p >> 8) & 0xFF) / 255.0f,
          static_cast<float>(p & 0xFF) / 255.0f, static_cast<float>(p >> 24) / 255.0f};
}

Color Surface::ColorAt(int x, int y) const { return Unpack(At(x, y)); }

void Surface::Clear(const Color& color) { std::fill(_pixels.begin(), _pixels.end(), Pack(color) | 0xFF000000u); }

void Surface::BlendSpan(int y, int x0, int x1, uint32_t rgb, uint32_t alpha) {
  if (y < 0 || y >= _height || alpha == 0) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, _width);
  uint32_t* row = _pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(_width);
  if (alpha >= 255) {
    // A run wholly left of the surface, say -9 to -4, is clipped to x0 = 0 and x1 = -4; the max
    // turns that into an empty range rather than a reversed one.
    std::fill(row + x0, row + std::max(x0, x1), 0xFF000000u | rgb);
    return;
  }
  for (int x = x0; x < x1; ++x) row[x] = Blend(row[x], rgb, alpha);
}

void Surface::FillRect(float x0, float y0, float x1, float y1, const Color& color) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  const uint32_t packed = Pack(color);
  // The first pixel whose centre is at or past the edge: 1.5 to 3.5 fills pixels 1 and 2.
  // Rectangles that share an edge therefore neither overlap nor leave a gap.
  const int ix0 = static_cast<int>(std::ceil(x0 - 0.5f)), ix1 = static_cast<int>(std::ceil(x1 - 0.5f));
  const int iy0 = std::max(0, static_cast<int>(std::ceil(y0 - 0.5f))), iy1 = std::min(_height, static_cast<int>(std::ceil(y1 - 0.5f)));
  for (int y = iy0; y < iy1; ++y) BlendSpan(y, ix0, ix1, packed & 0xFFFFFFu, packed >> 24);
}

void Surface::FillPolygon(std::span<const Vector2> points, const Color& color) {
  if (points.size() < 3) return;
  float minY = points[0].y, maxY = points[0].y;
  for (const Vector2& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  const uint32_t packed = Pack(color);
  const int y0 = std::max(0, static_cast<int>(std::ceil(minY - 0.5f)));
  const int y1 = std::min(_height, static_cast<int>(std::ceil(maxY - 0.5f)));
  for (int y = y0; y < y1; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    _crossings.clear();
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vector2 a = points[j], b = points[i];
      // An end exactly on the scan line counts as above it, so a vertex shared by two edges is not
      // counted twice. Horizontal edges are skipped too, which keeps the division below away from
      // zero.
      if ((a.y <= cy) == (b.y <= cy)) continue;
      _crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(_crossings.begin(), _crossings.end());
    // Sorted crossings pair up as entry and exit, which is the even-odd rule.
    for (size_t k = 0; k + 1 < _crossings.size(); k += 2) {
      // Clamp before converting: a projected point far off screen must not overflow an int.
      const float lo = std::clamp(_crossings[k], -1.0f, static_cast<float>(_width) + 1);
      const float hi = std::clamp(_crossings[k + 1], -1.0f, static_cast<float>(_width) + 1);
      BlendSpan(y, static_cast<int>(std::ceil(lo - 0.5f)), static_cast<int>(std::ceil(hi - 0.5f)), packed & 0xFFFFFFu, packed >> 24);
    }
  }
}

void Surface::FillCircle(Vector2 centre, float radius, const Color& color) {
  constexpr int kSegments = 24;
  Vector2 points[kSegments];
  for (int i = 0; i < kSegments; ++i) {
    const float angle = static_cast<float>(i) * 6.2831853f / kSegments;
    points[i] = {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
  }
  FillPolygon(points, color);
}

void Surface::DrawLine(Vector2 a, Vector2 b, float width, const Color& color) {
  Vector2 d{b.x - a.x, b.y - a.y};
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // The normal below divides by the length.
  if (length < 1e-4f) return;
  const float half = std::max(width, 1.0f) * 0.5f;
  // The perpendicular, scaled to half the width: from (0, 0) to (10, 0) at width 4 it is (0, 2),
  // so the quad spans y from -2 to 2.
  const Vector2 n{-d.y / length * half, d.x / length * half};
  const Vector2 quad[4] = {{a.x + n.x, a.y + n.y}, {b.x + n.x, b.y + n.y}, {b.x - n.x, b.y - n.y}, {a.x - n.x, a.y - n.y}};
  FillPolygon(quad, color);
}

void Surface::BlendMask(int x, int y, int maskWidth, int maskHeight, std::span<const uint8_t> mask, const Color& color) {
  if (mask.size() < static_cast<size_t>(maskWidth) * static_cast<size_t>(maskHeight)) return;
  const uint32_t packed = Pack(color);
  const uint32_t rgb = packed & 0xFFFFFFu, alpha = packed >> 24;
  for (int row = 0; row < maskHeight; ++row) {
    const int py = y + row;
    if (py < 0 || py >= _height) continue;
    uint32_t* out = _pixels.data() + static_cast<size_t>(py) * static_cast<size_t>(_width);
    const uint8_t* in = mask.data() + static_cast<size_t>(row) * static_cast<size_t>(maskWidth);
    // Starts at the first column that is on the surface: with x = -3 that is column 3. Coverage
    // and colour alpha multiply, so 128 and 128 blend at 64.
    for (int col = std::max(0, -x); col < maskWidth && x + col < _width; ++col)
      if (in[col]) out[x + col] = Blend(out[x + col], rgb, (in[col] * alpha + 127) / 255);
  }
}

}  // namespace engine
