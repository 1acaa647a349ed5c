/*
 * Each accessor reads or writes one State object belonging to the current world, so changing the
 * current world changes the whole set. The setters store what they are given, except SetFogMode,
 * which rejects values outside the enum. FogFactor combines the stored fog values into a
 * visibility from 0 to 1.
 */
#include "Engine/Rendering/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Errors.h"

namespace engine {

namespace {
RenderSettings::State& S() { return World::Current().Service<RenderSettings::State>(); }
}  // namespace

bool RenderSettings::fog() { return S().fog; }
void RenderSettings::SetFog(bool enabled) { S().fog = enabled; }
Color RenderSettings::fogColor() { return S().fogColor; }
void RenderSettings::SetFogColor(const Color& color) { S().fogColor = color; }
FogMode RenderSettings::fogMode() { return S().fogMode; }
void RenderSettings::SetFogMode(FogMode mode) {
  switch (mode) {
    case FogMode::Linear:
    case FogMode::Exponential:
    case FogMode::ExponentialSquared: S().fogMode = mode; return;
  }
  // Reached only by a number cast to FogMode that matches no enumerator; the stored mode is left
  // as it was.
  throw ArgumentOutOfRangeException("mode");
}
float RenderSettings::fogStartDistance() { return S().fogStartDistance; }
void RenderSettings::SetFogStartDistance(float distance) { S().fogStartDistance = distance; }
float RenderSettings::fogEndDistance() { return S().fogEndDistance; }
void RenderSettings::SetFogEndDistance(float distance) { S().fogEndDistance = distance; }
float RenderSettings::fogDensity() { return S().fogDensity; }
void RenderSettings::SetFogDensity(float density) { S().fogDensity = density; }
Color RenderSettings::ambientLight() { return S().ambientLight; }
void RenderSettings::SetAmbientLight(const Color& color) { S().ambientLight = color; }
float RenderSettings::ambientIntensity() { return S().ambientIntensity; }
void RenderSettings::SetAmbientIntensity(float intensity) { S().ambientIntensity = intensity; }

float RenderSettings::FogFactor(float distance) {
  const State& s = S();
  if (!s.fog) return 1;
  float f = 1;
  switch (s.fogMode) {
    case FogMode::Linear: {
      // With start 0 and end 300, distance 75 gives (300 - 75) / 300 = 0.75.
      const float span = s.fogEndDistance - s.fogStartDistance;
      // A zero span is a wall: clear before it, fully fogged from it on.
      f = span > 0 ? (s.fogEndDistance - distance) / span : (distance < s.fogStartDistance ? 1.0f : 0.0f);
      break;
    }
    case FogMode::Exponential: f = std::exp(-s.fogDensity * distance); break;
    case FogMode::ExponentialSquared: {
      // Squaring keeps near surfaces clearer: density 0.01 at distance 50 gives d = 0.5 and
      // exp(-0.25), about 0.78, against about 0.61 in Exponential mode.
      const float d = s.fogDensity * distance;
      f = std::exp(-d * d);
      break;
    }
  }
  // Linear rises above 1 before the start distance and falls below 0 past the end.
  return std::clamp(f, 0.0f, 1.0f);
}

}  // namespace engine
