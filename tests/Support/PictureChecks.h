#pragma once
// Looking at frames by content, not bytes: what colours a picture holds and where.
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Surface.h"

namespace engine::testing {

using ColorTest = std::function<bool(const Color&)>;

// How many pixels within radius of the point pass the test.
inline int CountNear(const Surface& s, Vector2 point, float radius, const ColorTest& test) {
  int count = 0;
  const int x0 = std::max(0, static_cast<int>(point.x - radius)), x1 = std::min(s.width() - 1, static_cast<int>(point.x + radius));
  const int y0 = std::max(0, static_cast<int>(point.y - radius)), y1 = std::min(s.height() - 1, static_cast<int>(point.y + radius));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (test(s.ColorAt(x, y))) ++count;
  return count;
}

// The share of the picture taken by its most common colour, and how many colours it has.
struct ColourSpread {
  double largestShare = 1;
  size_t distinct = 0;
};
inline ColourSpread Spread(const Surface& s) {
  std::set<uint32_t> seen;
  std::vector<uint32_t> sorted(s.pixels());
  std::sort(sorted.begin(), sorted.end());
  size_t run = 0, best = 0;
  for (size_t i = 0; i < sorted.size(); ++i) {
    run = (i > 0 && sorted[i] == sorted[i - 1]) ? run + 1 : 1;
    best = std::max(best, run);
    seen.insert(sorted[i]);
  }
  return {static_cast<double>(best) / static_cast<double>(sorted.size()), seen.size()};
}

// Hue families of the shipped looks, tolerant of shading and fog.
inline bool Bluish(const Color& c) { return c.b > 0.45f && c.b > c.r + 0.25f && c.b > c.g + 0.15f; }
inline bool Reddish(const Color& c) { return c.r > 0.4f && c.r > c.g + 0.25f && c.r > c.b + 0.25f; }
inline bool WoodBrown(const Color& c) { return c.r > 0.25f && c.r > c.g + 0.1f && c.g > c.b + 0.08f; }
inline bool NearColour(const Color& c, const Color& want, float tolerance = 0.06f) {
  return std::abs(c.r - want.r) < tolerance && std::abs(c.g - want.g) < tolerance && std::abs(c.b - want.b) < tolerance;
}

}  // namespace engine::testing
