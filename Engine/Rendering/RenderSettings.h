#pragma once
// The world's render settings: fog and ambient light. One set per world (a new world has fog off,
// grey, linear from 0 to 300 units, density 0.01, and a dim grey ambient light); the game's fog
// manager writes them and a viewer reads them.
#include "Engine/Core/World.h"
#include "Engine/Math/Color.h"

namespace engine {

// Numbered as content files store them.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
 public:
  static bool fog();
  static void SetFog(bool enabled);
  static Color fogColor();
  static void SetFogColor(const Color& color);
  static FogMode fogMode();
  // An unknown mode raises ArgumentOutOfRangeException naming "mode".
  static void SetFogMode(FogMode mode);
  static float fogStartDistance();
  static void SetFogStartDistance(float distance);
  static float fogEndDistance();
  static void SetFogEndDistance(float distance);
  static float fogDensity();
  static void SetFogDensity(float density);
  static Color ambientLight();
  static void SetAmbientLight(const Color& color);
  static float ambientIntensity();
  static void SetAmbientIntensity(float intensity);

  // How much of a surface's colour survives the fog at this distance from the camera (1 is no fog),
  // by the current mode; 1 while fog is off. A viewer uses it; tests pin the three formulas.
  static float FogFactor(float distance);

  struct State : WorldService {
    explicit State(World&) {}
    bool fog = false;
    Color fogColor{0.5f, 0.5f, 0.5f, 1};
    FogMode fogMode = FogMode::Linear;
    float fogStartDistance = 0;
    float fogEndDistance = 300;
    float fogDensity = 0.01f;
    Color ambientLight{0.2f, 0.2f, 0.2f, 1};
    float ambientIntensity = 1;
  };
};

}  // namespace engine
