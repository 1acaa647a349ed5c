#pragma once
// Keyframed float curves. Between two keys the value follows a cubic Hermite spline built
// from the first key's outTangent and the second key's inTangent (slopes in value per unit
// of time); an infinite tangent on either side makes that segment a step that holds the
// first key's value. Outside the keys the curve holds the first or last value; an empty
// curve evaluates to 0.
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are sorted by time (stable, so equal times keep their order).
  explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

  const std::vector<Keyframe>& keys() const { return _keys; }
  void SetKeys(std::vector<Keyframe> keys);
  int length() const { return static_cast<int>(_keys.size()); }

  // Inserts in time order and returns the key's index, or -1 when a key already sits at that
  // exact time (the curve is unchanged).
  int AddKey(const Keyframe& key);
  // A key with flat tangents.
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0.0f, 0.0f}); }

  float Evaluate(float time) const;

  // A straight line through the two points (a single key when the times are equal).
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Flat tangents at both ends: an S-shaped ease.
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);

 private:
  std::vector<Keyframe> _keys;
};

}  // namespace engine
