/*
 * Checks Random for repeatability, range limits and shape, then checks a whole simulated world for
 * determinism. Random is called statically but draws from the current world's stream, so each test
 * constructs a World first, and its constructor argument seeds the draws. The later test runs
 * three worlds side by side, where creating a world makes it current for GameObject::Create and
 * ticking it makes its own stream feed the callbacks.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "Engine/Core/Core.h"

namespace engine {
namespace {

std::vector<float> Draws(int n) {
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back(Random::value());
  return out;
}

// The second World is built while the first is still alive, so its draws match only if the newest
// world takes over Random and starts from its own seed.
TEST(RandomTest, SeededRunsRepeat) {
  World world(7);
  const std::vector<float> first = Draws(50);
  Random::InitState(7);
  EXPECT_EQ(Draws(50), first);
  Random::InitState(8);
  EXPECT_NE(Draws(50), first);
  World again(7);
  EXPECT_EQ(Draws(50), first) << "a world's seed is its constructor argument";
}

// Ranges are half-open: {1, 2} can only give 1, and {-5, 5} gives the ten values -5 to 4. With
// 4000 draws, missing one of ten values by chance is practically impossible.
TEST(RandomTest, IntRangeExcludesItsMax) {
  World world(1);
  struct Case {
    int min, max;
  };
  for (const Case c : {Case{0, 4}, Case{-5, 5}, Case{1, 2}, Case{100, 103}}) {
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[Random::Range(c.min, c.max)];
    EXPECT_EQ(seen.begin()->first, c.min);
    EXPECT_EQ(seen.rbegin()->first, c.max - 1);
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << "every value in [min, max) comes out";
  }
  EXPECT_EQ(Random::Range(3, 3), 3);
  EXPECT_EQ(Random::Range(5, 2), 5) << "an empty range gives min";
  for (int i = 0; i < 100; ++i) {
    // INT_MAX - INT_MIN does not fit in an int, so this catches a width computed in signed 32-bit
    // arithmetic.
    int wide = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
  }
}

TEST(RandomTest, FloatRangeStaysWithinBothEnds) {
  World world(2);
  struct Case {
    float min, max;
  };
  for (const Case c : {Case{0, 1}, Case{-2.5f, 2.5f}, Case{10, 10.001f}}) {
    // Each starts at the opposite end, so the first draw replaces both.
    float lo = c.max, hi = c.min;
    for (int i = 0; i < 20000; ++i) {
      float v = Random::Range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LE(v, c.max);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    EXPECT_LT(lo - c.min, (c.max - c.min) * 0.01f) << "the draws reach down to min";
    EXPECT_LT(c.max - hi, (c.max - c.min) * 0.01f) << "and up to max";
  }
  EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, ShapesAreWhereTheySayTheyAre) {
  World world(3);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
    ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
    ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
    Quaternion q = Random::rotation();
    ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
  }
}

// Wanders by random steps each frame and now and then spawns another wanderer.
class Wanderer : public Behaviour {
 public:
  void Update() override {
    transform()->Translate(Random::insideUnitSphere() * Time::deltaTime(), Space::World);
    // Only roots spawn, and each stops at three children, so five starting wanderers grow to 20 at
    // most.
    if (Random::value() < 0.05f && !transform()->parent() && transform()->childCount() < 3) {
      GameObject* child = GameObject::Create("Spawn", transform());
      child->transform()->SetLocalPosition(Random::onUnitSphere());
      child->AddComponent<Wanderer>();
    }
  }
  void FixedUpdate() override { transform()->Rotate(Vector3::up, Random::Range(-10.0f, 10.0f)); }
};

std::vector<Vector3> Positions(World& world) {
  std::vector<Vector3> out;
  for (Wanderer* w : world.FindObjectsOfType<Wanderer>()) out.push_back(w->transform()->position());
  return out;
}

void Populate() {
  for (int i = 0; i < 5; ++i) GameObject::Create("Wanderer")->AddComponent<Wanderer>();
}

// Two worlds alive at once, ticked in turn: any shared random state would make them drift apart.
TEST(DeterminismTest, SameSeedAndFrameTimesGiveTheSameRun) {
  const float dts[] = {1 / 60.f, 1 / 30.f, 0.05f, 1 / 60.f, 0.1f};
  World a(1234);
  // Populate fills the current world, so it has to run before the next World is constructed.
  Populate();
  World b(1234);
  Populate();
  World c(4321);
  Populate();
  for (int frame = 0; frame < 200; ++frame) {
    float dt = dts[frame % 5];
    a.Tick(dt);
    b.Tick(dt);
    c.Tick(dt);
  }
  const std::vector<Vector3> pa = Positions(a), pb = Positions(b), pc = Positions(c);
  ASSERT_GT(pa.size(), 5u) << "the run spawned objects";
  ASSERT_EQ(pa.size(), pb.size());
  // Exact comparison, with no tolerance: one extra or reordered draw in either run would show up
  // here.
  for (size_t i = 0; i < pa.size(); ++i) {
    EXPECT_EQ(pa[i].x, pb[i].x);
    EXPECT_EQ(pa[i].y, pb[i].y);
    EXPECT_EQ(pa[i].z, pb[i].z);
  }
  EXPECT_FALSE(pa.size() == pc.size() && pa[0] == pc[0]) << "another seed gives another run";
}

}  // namespace
}  // namespace engine
