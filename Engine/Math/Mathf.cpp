#include "Engine/Math/Mathf.h"

#include <array>
#include <cstdint>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  // Pade-style approximation of exp(-x), accurate enough for frame-sized steps.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float originalTarget = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  target = current - change;
  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

namespace {

// A fixed shuffle of 0..255, doubled so that corner lookups never wrap.
constexpr std::array<uint8_t, 512> MakePermutation() {
  std::array<uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[static_cast<size_t>(i)] = static_cast<uint8_t>(i);
  uint32_t state = 0x2545F491u;
  for (int i = 255; i > 0; --i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    auto j = static_cast<size_t>(state % static_cast<uint32_t>(i + 1));
    uint8_t tmp = p[static_cast<size_t>(i)];
    p[static_cast<size_t>(i)] = p[j];
    p[j] = tmp;
  }
  std::array<uint8_t, 512> doubled{};
  for (size_t i = 0; i < 512; ++i) doubled[i] = p[i & 255];
  return doubled;
}

constexpr std::array<uint8_t, 512> kPerm = MakePermutation();

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Eight gradient directions; the axis ones have length 1 and the diagonals length sqrt(2),
// which keeps the raw noise within [-1, 1].
float Grad(uint8_t hash, float x, float y) {
  switch (hash & 7) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x;
    case 5: return -x;
    case 6: return y;
    default: return -y;
  }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  float fx = std::floor(x);
  float fy = std::floor(y);
  // Wrap the lattice by 256 in double so that huge coordinates stay well defined.
  auto xi = static_cast<size_t>(static_cast<int64_t>(std::fmod(static_cast<double>(fx), 256.0) + 256.0) & 255);
  auto yi = static_cast<size_t>(static_cast<int64_t>(std::fmod(static_cast<double>(fy), 256.0) + 256.0) & 255);
  float rx = x - fx;
  float ry = y - fy;
  float u = Fade(rx);
  float v = Fade(ry);
  uint8_t aa = kPerm[kPerm[xi] + yi];
  uint8_t ab = kPerm[kPerm[xi] + yi + 1];
  uint8_t ba = kPerm[kPerm[xi + 1] + yi];
  uint8_t bb = kPerm[kPerm[xi + 1] + yi + 1];
  float x1 = LerpUnclamped(Grad(aa, rx, ry), Grad(ba, rx - 1.0f, ry), u);
  float x2 = LerpUnclamped(Grad(ab, rx, ry - 1.0f), Grad(bb, rx - 1.0f, ry - 1.0f), u);
  float n = LerpUnclamped(x1, x2, v);
  return Clamp01(0.5f * (n + 1.0f));
}

}  // namespace engine
