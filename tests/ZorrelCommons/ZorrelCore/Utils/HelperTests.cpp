/*
 * Checks the Helper functions for horizontal distance, parabolic movement, random and hashed
 * picks, noise, text formatting, closest-object search and component lookup. Most tests create a
 * World first, since random values, time and scene objects come from it; a fixed seed makes the
 * random ones repeatable. Helper picks draw from a generator of their own, while Chance uses the
 * engine's stream, and the tests keep the two apart. Boundary inputs such as empty lists, null
 * entries and INT_MIN sit beside the ordinary cases.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/SphereCollider.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {
namespace {

using engine::GameObject;
using engine::Vector3;

// The values have gaps, so a random pick made by casting a number from a range could give
// something that is not declared.
enum class Kind { Wood = 0, Stone = 3, Gold = 7 };
}  // namespace

// A specialization has to stand in the namespace of its primary template, which is why the unnamed
// namespace is closed before it and opened again after it.
template <>
struct EnumValues<Kind> {
  static constexpr std::array values{Kind::Wood, Kind::Stone, Kind::Gold};
};

namespace {

struct RadiusCase {
  Vector3 a, b;
  float radius;
  bool within;
};

// The offset (3, 4) in x and z is exactly 5 long. Radius 5 is outside because the comparison is
// strict, and for the same reason radius 0 excludes even the point itself.
class WithinRadiusTest : public ::testing::TestWithParam<RadiusCase> {};

TEST_P(WithinRadiusTest, IsStrictAndHorizontal) {
  const RadiusCase& c = GetParam();
  EXPECT_EQ(Helper::WithinRadius(c.a, c.b, c.radius), c.within);
}

INSTANTIATE_TEST_SUITE_P(Boundary, WithinRadiusTest,
                         ::testing::Values(RadiusCase{{0, 0, 0}, {3, 100, 4}, 5.0f, false},  // exactly on it
                                           RadiusCase{{0, 0, 0}, {3, 100, 4}, 5.01f, true},
                                           RadiusCase{{0, 0, 0}, {3, -100, 4}, 4.99f, false},
                                           RadiusCase{{1, 0, 1}, {1, 9, 1}, 0.001f, true},  // height never counts
                                           RadiusCase{{0, 0, 0}, {0, 0, 0}, 0.0f, false}));

TEST(HelperTest, DistancesOfTransformsAreHorizontalToo) {
  engine::World world;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  b->transform()->SetPosition({3, 50, 4});
  // Squared distance 3 * 3 + 4 * 4 = 25; the height difference of 50 adds nothing.
  EXPECT_FLOAT_EQ(Helper::SqrDistance(*a->transform(), *b->transform()), 25.0f);
  EXPECT_FALSE(Helper::WithinRadius(*a->transform(), *b->transform(), 5.0f));
  EXPECT_TRUE(Helper::WithinRadius(*a->transform(), *b->transform(), 5.01f));
}

struct ParabolaCase {
  float t;
  Vector3 expected;
};

// The expected heights follow 4 * height * t * (1 - t): at 0.25 that is 0.75, and at 1.5 it is 4 *
// 1.5 * -0.5 = -3. Only the position along the line is clamped, so x stays at 2 while the arc goes
// on below the ground.
class LerpParabolicTest : public ::testing::TestWithParam<ParabolaCase> {};

TEST_P(LerpParabolicTest, ArcOverTheClampedLine) {
  const Vector3 p = Helper::LerpParabolic({0, 0, 0}, {2, 0, 0}, GetParam().t, 1.0f);
  EXPECT_NEAR(p.x, GetParam().expected.x, 1e-6f);
  EXPECT_NEAR(p.y, GetParam().expected.y, 1e-6f);
  EXPECT_NEAR(p.z, GetParam().expected.z, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Times, LerpParabolicTest,
                         ::testing::Values(ParabolaCase{0.0f, {0, 0, 0}}, ParabolaCase{0.25f, {0.5f, 0.75f, 0}},
                                           ParabolaCase{0.5f, {1, 1, 0}}, ParabolaCase{1.0f, {2, 0, 0}},
                                           ParabolaCase{1.5f, {2, -3, 0}},  // line clamped, arc not
                                           ParabolaCase{-0.5f, {0, -3, 0}}));

TEST(HelperTest, ArcIsAddedToTheLinesOwnHeight) {
  const Vector3 p = Helper::LerpParabolic({0, 1, 0}, {0, 3, 4}, 0.5f, 2.0f);
  // Halfway, the line is at height 2, between 1 and 3, and the arc adds its full 2.
  EXPECT_FLOAT_EQ(p.y, 2.0f + 2.0f);
  EXPECT_FLOAT_EQ(p.z, 2.0f);
}

struct HashCase {
  int seed;
  int count;
  int index;
};

// C++ remainders keep the sign of the seed: -7 % 5 is -2, so index 2. INT_MIN % 5 is -3, so index
// 3. The sign must be dropped after the remainder, as the magnitude of INT_MIN does not fit in an
// int.
class GetHashedItemTest : public ::testing::TestWithParam<HashCase> {};

TEST_P(GetHashedItemTest, IndexIsTheMagnitudeOfTheRemainder) {
  std::vector<int> items;
  // Items start at 100, so an item can't be mistaken for its index or for the default 0.
  for (int i = 0; i < GetParam().count; ++i) items.push_back(100 + i);
  EXPECT_EQ(Helper::GetHashedItem(items, GetParam().seed), 100 + GetParam().index);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GetHashedItemTest,
                         ::testing::Values(HashCase{-7, 5, 2}, HashCase{7, 5, 2}, HashCase{-5, 5, 0}, HashCase{12, 5, 2},
                                           HashCase{0, 3, 0}, HashCase{INT_MIN, 5, 3}, HashCase{INT_MAX, 1, 0}));

TEST(HelperTest, PicksFromAnEmptyCollectionGiveTheDefault) {
  engine::World world;
  const std::vector<int> none;
  EXPECT_EQ(Helper::GetRandomItem(none), 0);
  // An empty list has to be caught before the remainder is taken, since dividing by a count of 0
  // is undefined.
  EXPECT_EQ(Helper::GetHashedItem(none, 3), 0);
  const std::vector<engine::Ref<engine::Transform>> noRefs;
  EXPECT_EQ(Helper::GetRandomItem(noRefs).Get(), nullptr);
}

TEST(HelperTest, RandomPicksAreUniformAndRepeatForASeed) {
  engine::World world;
  const std::vector<std::string> items{"a", "b", "c", "d"};
  Helper::SeedRandom(7);
  std::vector<std::string> first;
  std::map<std::string, int> counts;
  for (int i = 0; i < 4000; ++i) {
    std::string pick = Helper::GetRandomItem(items);
    if (i < 20) first.push_back(pick);
    ++counts[pick];
  }
  // 4000 picks over four items average 1000 each with a standard deviation of about 27, so 120
  // leaves wide room for chance yet catches a skewed pick.
  for (const auto& item : items) EXPECT_NEAR(counts[item], 1000, 120) << item;

  Helper::SeedRandom(7);
  for (size_t i = 0; i < first.size(); ++i) EXPECT_EQ(Helper::GetRandomItem(items), first[i]);
}

TEST(HelperTest, RandomEnumGivesEveryDeclaredValue) {
  engine::World world;
  Helper::SeedRandom(1);
  std::map<Kind, int> counts;
  for (int i = 0; i < 300; ++i) ++counts[Helper::GetRandomEnum<Kind>()];
  // Three distinct keys mean that each declared value came up and nothing else did. The size is
  // read first because operator[] on the next line would insert a missing key.
  EXPECT_EQ(counts.size(), 3u);
  EXPECT_GT(counts[Kind::Gold], 0);
}

TEST(HelperTest, HelperPicksLeaveTheEngineStreamAlone) {
  const std::vector<int> items{1, 2, 3};
  // Both runs use the same engine seed and create the helper's generator at the same point, so
  // they differ in nothing but the picks in between. Equal results mean that those picks take no
  // engine values.
  auto engineValues = [&](bool pickInBetween) {
    engine::World world(99);
    Helper::SeedRandom(5);  // the helper's generator is made (and seeded from the engine) here
    std::vector<float> values;
    for (int i = 0; i < 5; ++i) {
      if (pickInBetween) (void)Helper::GetRandomItem(items);
      values.push_back(engine::Random::value());
    }
    return values;
  };
  EXPECT_EQ(engineValues(false), engineValues(true));
}

TEST(HelperTest, ChanceComparesTheEngineValueWithP) {
  std::vector<float> values;
  {
    // The first world records what seed 3 produces, and a second one with the same seed repeats
    // it, one value for each Chance call. An extra draw inside Chance would put the two out of
    // step.
    engine::World world(3);
    for (int i = 0; i < 50; ++i) values.push_back(engine::Random::value());
  }
  engine::World world(3);
  for (float v : values) EXPECT_EQ(Helper::Chance(0.5f), v < 0.5f);
  // The comparison is strict, so a probability of 0 fails even for a drawn value of 0.
  EXPECT_FALSE(Helper::Chance(0.0f));
  EXPECT_TRUE(Helper::Chance(1.01f));
}

TEST(HelperTest, PerlinSequenceFollowsRealTimeAtItsOwnOffset) {
  engine::World world;
  Helper::SeedRandom(11);
  // Takes the first integer after seeding with 11. Seeding again lets GetPerlinSequence draw the
  // same number, which makes its otherwise hidden noise offset known to the test.
  const auto k = static_cast<float>(world.Service<HelperRandom>().NextInt());
  Helper::SeedRandom(11);
  const auto sequence = Helper::GetPerlinSequence(2.0f);
  for (int frame = 0; frame < 5; ++frame) {
    world.Tick(0.1f);
    // The speed of 2 multiplies real time, so a step of 0.1 s moves 0.2 along the noise.
    const auto y = static_cast<float>(engine::Time::realtimeSinceStartup() * 2.0);
    EXPECT_FLOAT_EQ(sequence(), engine::Mathf::PerlinNoise(k, y));
  }
}

TEST(HelperTest, FormatFillsTheNumberedPlaces) { EXPECT_EQ(Helper::Format("{1} of {0}", 5, "three"), "three of 5"); }

TEST(HelperTest, SpreadIsHorizontalAndWithinTheRadius) {
  engine::World world(8);
  for (int i = 0; i < 100; ++i) {
    const Vector3 s = Helper::Spread(2.0f);
    EXPECT_EQ(s.y, 0.0f);
    // The small margin allows for rounding in the square root and the products.
    EXPECT_LE(std::sqrt(s.x * s.x + s.z * s.z), 2.0f + 1e-5f);
  }
}

class Spot : public engine::Behaviour {};

TEST(HelperTest, FindClosestPrefersTheLastOfEqualDistances) {
  engine::World world;
  auto make = [](const char* name, Vector3 p) {
    Spot* s = GameObject::Create(name)->AddComponent<Spot>();
    s->transform()->SetPosition(p);
    return s;
  };
  Spot* east = make("east", {2, 0, 0});
  Spot* west = make("west", {-2, 30, 0});  // as near: height does not count
  Spot* far = make("far", {9, 0, 0});
  // east and west are both at squared horizontal distance 4, far at 81. The later of the equal
  // ones wins, and the next call reverses the order, with a null between them, to get east.
  EXPECT_EQ(Helper::FindClosest(Vector3::zero, std::vector<Spot*>{east, west, far}), west);
  EXPECT_EQ(Helper::FindClosest(Vector3::zero, std::vector<Spot*>{west, nullptr, east}), east);
  EXPECT_EQ(Helper::FindClosest(Vector3::zero, std::vector<Spot*>{}), nullptr);

  std::vector<engine::Ref<Spot>> refs{far, east};
  // east is the nearer of the two, so far can be returned only if the destroyed entry is ignored.
  engine::Object::DestroyImmediate(east->gameObject());
  EXPECT_EQ(Helper::FindClosest(Vector3::zero, refs).Get(), far) << "a destroyed one is skipped";
}

TEST(HelperTest, RandomPointInBoundsIsOnTheGround) {
  engine::World world(4);
  // Center (10, 5, -3) and size (4, 2, 6) give x from 8 to 12 and z from -6 to 0. The box itself
  // spans heights 4 to 6, but the point is put at 0 regardless.
  const engine::Bounds bounds({10, 5, -3}, {4, 2, 6});
  for (int i = 0; i < 200; ++i) {
    const Vector3 p = Helper::RandomPointInBounds(bounds);
    EXPECT_EQ(p.y, 0.0f);
    EXPECT_GE(p.x, 8.0f);
    EXPECT_LE(p.x, 12.0f);
    EXPECT_GE(p.z, -6.0f);
    EXPECT_LE(p.z, 0.0f);
  }
}

TEST(HelperTest, RandomPointInColliderLiesInsideIt) {
  engine::World world(6);
  auto* sphere = GameObject::Create("sphere")->AddComponent<engine::SphereCollider>();
  sphere->SetRadius(1.0f);
  for (int i = 0; i < 50; ++i) {
    const Vector3 p = Helper::RandomPointInCollider(*sphere);
    // At height 0 a unit sphere around the origin is cut through its middle, so points must lie in
    // a circle of radius 1.
    EXPECT_LE(p.x * p.x + p.z * p.z, 1.0f + 1e-5f);
    EXPECT_EQ(p.y, 0.0f);
  }
}

TEST(HelperTest, RandomPointInColliderGivesUpOnAColliderAboveTheGround) {
  engine::World world(6);
  engine::LogCapture log;
  auto* sphere = GameObject::Create("high")->AddComponent<engine::SphereCollider>();
  sphere->transform()->SetPosition({0, 5, 0});
  (void)Helper::RandomPointInCollider(*sphere);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "RandomPointInCollider: no point at height 0 found inside the collider"));

  // Cleared so that the count below covers the disabled box alone.
  log.Clear();
  auto* box = GameObject::Create("off")->AddComponent<engine::BoxCollider>();
  box->transform()->SetPosition({1, 2, 3});
  box->SetEnabled(false);
  // A disabled collider gives no point either; the fallback is the position of its transform,
  // height 2 included, so this result need not be on the ground.
  EXPECT_EQ(Helper::RandomPointInCollider(*box), (Vector3{1, 2, 3}));
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1);
}

TEST(HelperTest, GetOrAddComponent) {
  engine::World world;
  GameObject* go = GameObject::Create("go");
  Spot* added = Helper::GetOrAddComponent<Spot>(go);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(Helper::GetOrAddComponent<Spot>(go), added);
  // The second call found the existing component, so the object still has one. A null object gives
  // null back.
  EXPECT_EQ(go->GetComponents<Spot>().size(), 1u);
  EXPECT_EQ(Helper::GetOrAddComponent<Spot>(nullptr), nullptr);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
