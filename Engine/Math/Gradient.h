#pragma once
// Colour gradients over t in [0, 1] (t is clamped). Colour and alpha are keyed separately.
// Blend mode interpolates linearly between neighbouring keys; Fixed mode gives each key's
// value to the band that ends at it, i.e. the first key at or after t. Before the first key
// and after the last, the end keys hold. A new gradient is opaque white.
#include <vector>

#include "Engine/Math/Color.h"

namespace engine {

struct GradientColorKey {
  Color color;
  float time = 0;
};

struct GradientAlphaKey {
  float alpha = 1;
  float time = 0;
};

enum class GradientMode { Blend = 0, Fixed = 1 };

class Gradient {
 public:
  Gradient();

  GradientMode mode = GradientMode::Blend;

  // Keys are sorted by time. An empty list stands for one white (or opaque) key.
  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }

  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> _colorKeys;
  std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace engine
