/*
 * Evaluates colour and alpha from two separate key lists at one clamped time and joins the results
 * into a single Color. SetKeys leaves both lists sorted and non-empty, and Sample relies on that
 * for its binary search and its front() and back() reads.
 */
#include "Engine/Math/Gradient.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Get get) {
  // Negated so that NaN, which Clamp01 passes through, also takes the first key.
  if (!(t > keys.front().time)) return get(keys.front());
  if (t >= keys.back().time) return get(keys.back());
  // t is strictly between the end keys here, so next - 1 exists.
  auto next = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
  if (mode == GradientMode::Fixed || next->time == t) return get(*next);
  const Key& k0 = *(next - 1);
  // Keys at 0.2 and 0.6 with t = 0.3 give s = 0.25.
  float s = (t - k0.time) / (next->time - k0.time);
  return get(k0) + (get(*next) - get(k0)) * s;
}

}  // namespace

Gradient::Gradient() { SetKeys({{Color::white, 0.0f}, {Color::white, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}}); }

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
  if (colorKeys.empty()) colorKeys.push_back({Color::white, 0.0f});
  if (alphaKeys.empty()) alphaKeys.push_back({1.0f, 0.0f});
  // Stable, so keys sharing a time keep their given order and form a hard step.
  std::stable_sort(colorKeys.begin(), colorKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  _colorKeys = std::move(colorKeys);
  _alphaKeys = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  float t = Mathf::Clamp01(time);
  Color c = Sample<GradientColorKey, Color>(_colorKeys, t, mode, [](const GradientColorKey& k) { return k.color; });
  c.a = Sample<GradientAlphaKey, float>(_alphaKeys, t, mode, [](const GradientAlphaKey& k) { return k.alpha; });
  return c;
}

}  // namespace engine
