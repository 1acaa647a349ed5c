/*
 * Checks small helpers for directions, lines, ranges, random picks and animator name hashes,
 * partly with tables of inputs and expected results. The random helpers draw from a generator that
 * the world's constructor seeds, so those tests keep a world alive while they draw. An empty list
 * is expected to fail with std::out_of_range, not to give a default.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Math/MathTestUtil.h"
#include "Engine/Rendering/Animator.h"
#include "Scripts/Core/Extensions/AnimatorExtensions.h"
#include "Scripts/Core/Extensions/ListExtensions.h"
#include "Scripts/Core/Extensions/MathExtensions.h"
#include "Scripts/Core/Extensions/RandomExtensions.h"
#include "Scripts/Core/Extensions/VectorExtensions.h"

namespace Scripts::Core::Extensions {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(VectorExtensionsTest, DirectionNormalisesOnlyDifferencesLongerThanOne) {
  struct Row {
    Vector3 from, to, expected;
  };
  // (3, 0, 4) has length 5 and comes out as (0.6, 0, 0.8), while a difference of 0.5 keeps its
  // length and equal points give zero.
  const Row rows[] = {
      {{0, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0}},
      {{0, 0, 0}, {3, 0, 4}, {0.6f, 0, 0.8f}},
      {{0, 0, 0}, {1, 0, 0}, {1, 0, 0}},  // exactly 1: not scaled
      {{1, 1, 1}, {1, 1, 1}, {0, 0, 0}},
      {{2, 0, 0}, {2, -0.3f, 0.4f}, {0, -0.3f, 0.4f}},
      {{1, 2, 3}, {1, 2, -7}, {0, 0, -1}},
  };
  for (const Row& row : rows)
    EXPECT_TRUE(Near(VectorExtensions::Direction(row.from, row.to), row.expected))
        << "from " << testing::PrintToString(row.from) << " to " << testing::PrintToString(row.to);
}

TEST(VectorExtensionsTest, DirectionInTheFlat) {
  EXPECT_TRUE(Near(VectorExtensions::Direction(Vector2(0, 0), Vector2(0.5f, 0.5f)), Vector2(0.5f, 0.5f)));
  // The difference (3, 4) has length 5, so it is scaled down to length 1.
  EXPECT_TRUE(Near(VectorExtensions::Direction(Vector2(1, 1), Vector2(4, 5)), Vector2(0.6f, 0.8f)));
}

TEST(MathExtensionsTest, Linear) {
  struct Row {
    float x, a, b, y0, y1, expected;
  };
  // For x = 6 the share is (6 - 2) / (4 - 2) = 2, and 10 + 2 x 10 gives 30. With a == b that share
  // would divide by zero, so the first row expects the midpoint of 10 and 20 instead.
  const Row rows[] = {
      {5, 2, 2, 10, 20, 15},   // a == b: the midpoint
      {2, 2, 4, 10, 20, 10},   // at a
      {4, 2, 4, 10, 20, 20},   // at b
      {3, 2, 4, 10, 20, 15},   // halfway
      {6, 2, 4, 10, 20, 30},   // beyond b: not clamped
      {0, 2, 4, 10, 20, 0},    // before a: not clamped
      {1, 0, 2, 20, 10, 15},   // falling line
  };
  for (const Row& r : rows)
    EXPECT_FLOAT_EQ(MathExtensions::Linear(r.x, r.a, r.b, r.y0, r.y1), r.expected)
        << "x " << r.x << " a " << r.a << " b " << r.b;
}

TEST(MathExtensionsTest, InRangeIncludesBothEnds) {
  EXPECT_TRUE(MathExtensions::InRange(1, 1, 2));
  EXPECT_TRUE(MathExtensions::InRange(2, 1, 2));
  EXPECT_TRUE(MathExtensions::InRange(1.5f, 1, 2));
  EXPECT_FALSE(MathExtensions::InRange(0.999f, 1, 2));
  EXPECT_FALSE(MathExtensions::InRange(2.001f, 1, 2));
  EXPECT_FALSE(MathExtensions::InRange(1.5f, 2, 1));  // an inverted range holds nothing
}

TEST(RandomExtensionsTest, StaysWithinTheRangeAndFollowsTheSeed) {
  std::vector<float> first, second;
  {
    // Each list is drawn in its own block, so the first world is gone before the second is made
    // with the same seed.
    engine::World world(42);
    for (int i = 0; i < 200; ++i) first.push_back(RandomExtensions::Random({2, 3}));
  }
  {
    engine::World world(42);
    for (int i = 0; i < 200; ++i) second.push_back(RandomExtensions::Random({2, 3}));
  }
  EXPECT_EQ(first, second);
  for (float v : first) {
    EXPECT_GE(v, 2.0f);
    EXPECT_LE(v, 3.0f);
  }
  engine::World world(1);
  // A range of zero width leaves one possible value, so an exact comparison holds.
  EXPECT_EQ(RandomExtensions::Random({4, 4}), 4.0f);
}

TEST(ListExtensionsTest, PicksEveryElementOfTheListAndNothingElse) {
  engine::World world(7);
  const std::vector<int> list{10, 20, 30};
  std::vector<int> seen(3, 0);
  // 300 draws over three items make a missed item practically impossible, and the fixed seed gives
  // the same outcome on each run.
  for (int i = 0; i < 300; ++i) {
    const int item = ListExtensions::GetRandomItem(list);
    ASSERT_TRUE(item == 10 || item == 20 || item == 30) << item;
    // 10, 20 and 30 map to cells 0, 1 and 2.
    ++seen[static_cast<size_t>(item / 10 - 1)];
  }
  for (int count : seen) EXPECT_GT(count, 0);
}

TEST(ListExtensionsTest, AnEmptyListIsAnIndexFailure) {
  engine::World world;
  const std::vector<int> empty;
  EXPECT_THROW(ListExtensions::GetRandomItem(empty), std::out_of_range);
  // The span overload gets a default span, whose data pointer is null.
  EXPECT_THROW(ListExtensions::GetRandomItem(std::span<const int>()), std::out_of_range);
}

TEST(AnimatorExtensionsTest, HashesEachNameInOrder) {
  const std::vector<int> hashes = AnimatorExtensions::ConvertToHashArray({"Attack", "Idle", "Attack"});
  ASSERT_EQ(hashes.size(), 3u);
  EXPECT_EQ(hashes[0], engine::Animator::StringToHash("Attack"));
  EXPECT_EQ(hashes[1], engine::Animator::StringToHash("Idle"));
  // A repeated name keeps its own slot; the list is not reduced to distinct names.
  EXPECT_EQ(hashes[2], hashes[0]);
  EXPECT_TRUE(AnimatorExtensions::ConvertToHashArray({}).empty());
}

}  // namespace
}  // namespace Scripts::Core::Extensions
