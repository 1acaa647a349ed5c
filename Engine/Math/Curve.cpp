/*
 * Keeps keys sorted by time and evaluates by a binary search for the segment, then a cubic blend
 * across it. The factory methods add their keys through AddKey, so end points given in reverse
 * order still end up sorted.
 */
#include "Engine/Math/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
  // Keys with equal times all stay, unlike in AddKey, and make the curve jump at that time.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  _keys = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
  auto it =
      std::lower_bound(_keys.begin(), _keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
  if (it != _keys.end() && it->time == key.time) return -1;
  it = _keys.insert(it, key);
  return static_cast<int>(it - _keys.begin());
}

float AnimationCurve::Evaluate(float time) const {
  if (_keys.empty()) return 0.0f;
  const Keyframe& first = _keys.front();
  const Keyframe& last = _keys.back();
  // The negated test also sends NaN to the first value.
  if (!(time > first.time)) return first.value;
  if (time >= last.time) return last.value;
  // The two end tests above guarantee a key on both sides, with k0.time <= time < k1.time, so dt
  // is positive even among duplicate times.
  auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& k1 = *next;
  const Keyframe& k0 = *(next - 1);
  float dt = k1.time - k0.time;
  // Must come before the blend, where an infinite tangent times a zero weight would give NaN.
  if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) return k0.value;
  float s = (time - k0.time) / dt;
  float s2 = s * s;
  float s3 = s2 * s;
  float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  float h10 = s3 - 2.0f * s2 + s;
  float h01 = -2.0f * s3 + 3.0f * s2;
  float h11 = s3 - s2;
  // Tangents are slopes per unit of time while s runs 0 to 1, hence the factor dt. Flat keys (0,
  // 0) and (2, 10) at time 0.5 give s = 0.25, h01 = 0.15625 and the value 1.5625.
  return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  AnimationCurve curve;
  if (timeStart == timeEnd) {
    curve.AddKey(timeStart, valueStart);
    return curve;
  }
  float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
  // With the line's own slope at both ends, the cubic reduces to that line.
  curve.AddKey({timeStart, valueStart, slope, slope});
  curve.AddKey({timeEnd, valueEnd, slope, slope});
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  AnimationCurve curve;
  curve.AddKey(timeStart, valueStart);
  curve.AddKey(timeEnd, valueEnd);
  return curve;
}

// With equal times the second AddKey is refused, leaving one key and the same constant value.
AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  AnimationCurve curve;
  curve.AddKey(timeStart, value);
  curve.AddKey(timeEnd, value);
  return curve;
}

}  // namespace engine
