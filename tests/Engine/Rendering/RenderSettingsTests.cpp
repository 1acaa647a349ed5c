/*
 * Checks fog settings and global shader values by setting them through static calls and reading
 * them back. Both need a World to exist first, so each test starts by creating one. The fog tests
 * cover the defaults, the separation between worlds, the factor for each mode and the refusal of
 * an unknown mode.
 */
#include "Engine/Rendering/RenderSettings.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Shader.h"

namespace engine {
namespace {

TEST(RenderSettingsTest, FogIsAWorldSettingThatStartsOff) {
  World world;
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
  RenderSettings::SetFog(true);
  RenderSettings::SetFogColor({0.2f, 0.3f, 0.4f, 1});
  RenderSettings::SetFogStartDistance(10);
  RenderSettings::SetFogEndDistance(50);
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::fogColor(), Color(0.2f, 0.3f, 0.4f, 1));
  EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 10);
  EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 50);
  {
    // The newest World is the current one and starts with fog off. When it is destroyed at the end
    // of the block, the outer World's settings answer again.
    World other;
    EXPECT_FALSE(RenderSettings::fog());
  }
  EXPECT_TRUE(RenderSettings::fog());
}

TEST(RenderSettingsTest, FogFactorByMode) {
  World world;
  EXPECT_FLOAT_EQ(RenderSettings::FogFactor(1000), 1);  // fog off
  RenderSettings::SetFog(true);
  RenderSettings::SetFogStartDistance(10);
  RenderSettings::SetFogEndDistance(50);
  RenderSettings::SetFogDensity(0.1f);
  struct Case {
    FogMode mode;
    float distance;
    float factor;
  };
  // With start 10, end 50 and density 0.1, linear fog at 30 gives (50 - 30) / (50 - 10) = 0.5,
  // held to 1 before the start and 0 past the end. Exponential gives exp(-0.1 * 10) = exp(-1). The
  // squared mode squares the product first, so 20 gives exp(-(2 * 2)) = exp(-4).
  const Case cases[] = {
      {FogMode::Linear, 0, 1},   {FogMode::Linear, 10, 1},
      {FogMode::Linear, 30, 0.5f}, {FogMode::Linear, 80, 0},
      {FogMode::Exponential, 10, std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 10, std::exp(-1.0f)},
      {FogMode::ExponentialSquared, 20, std::exp(-4.0f)},
  };
  for (const auto& c : cases) {
    RenderSettings::SetFogMode(c.mode);
    EXPECT_NEAR(RenderSettings::FogFactor(c.distance), c.factor, 1e-6f)
        << static_cast<int>(c.mode) << " at " << c.distance;
  }
  // Start and end together: a wall rather than a division by zero.
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogEndDistance(10);
  EXPECT_FLOAT_EQ(RenderSettings::FogFactor(9), 1);
  EXPECT_FLOAT_EQ(RenderSettings::FogFactor(10), 0);
}

TEST(RenderSettingsTest, UnknownFogModeIsRefused) {
  World world;
  EXPECT_THROW(RenderSettings::SetFogMode(static_cast<FogMode>(7)), ArgumentOutOfRangeException);
  // The refused value is not stored, so the mode from before the throw remains.
  EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);
}

TEST(ShaderGlobalsTest, ValuesReadBackByNameOrId) {
  World world;
  // An id is stable for its name, so callers can look it up once and keep it.
  const int countId = Shader::PropertyToID("_InvokersCount");
  EXPECT_EQ(countId, Shader::PropertyToID("_InvokersCount"));
  EXPECT_NE(countId, Shader::PropertyToID("_InvokersArray"));
  EXPECT_EQ(Shader::GetGlobalInt(countId), 0);  // never set

  Shader::SetGlobalInt(countId, 20);
  EXPECT_EQ(Shader::GetGlobalInt("_InvokersCount"), 20);
  Shader::SetGlobalFloat("_Wind", 0.5f);
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_Wind")), 0.5f);
  Shader::SetGlobalVector("_Sun", {1, 2, 3, 4});
  EXPECT_EQ(Shader::GetGlobalVector("_Sun"), Vector4(1, 2, 3, 4));

  std::array<Vector4, 20> slots{};
  slots[0] = {1, 0, 2, 0};
  slots[19] = {5, 0, 6, 0};
  Shader::SetGlobalVectorArray("_InvokersArray", slots);
  slots[0] = {9, 9, 9, 9};  // the global holds its own copy
  const std::vector<Vector4> read = Shader::GetGlobalVectorArray("_InvokersArray");
  ASSERT_EQ(read.size(), 20u);
  EXPECT_EQ(read[0], Vector4(1, 0, 2, 0));
  EXPECT_EQ(read[19], Vector4(5, 0, 6, 0));
  // A name that was never set reads as an empty array, not as an error.
  EXPECT_TRUE(Shader::GetGlobalVectorArray("_Missing").empty());
}

}  // namespace
}  // namespace engine
