/*
 * Checks splines built from points: positions and tangents at a fraction t of the length, smooth
 * tangents, closed loops and degenerate input. Further tests write knots through the serialized
 * field and evaluate a spline through a container placed in the world. Curve results are compared
 * within tolerances.
 */
#include "Engine/Rendering/Spline.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "Engine/Core/Core.h"
#include "Engine/Serialization/Fields.h"

namespace engine {
namespace {

// Compares each component on its own, so tol is a limit per axis and not on the distance.
void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(SplineTest, StraightSplineIsEvenInTAndClamped) {
  const std::array<Vector3, 3> points{Vector3{0, 0, 0}, Vector3{10, 0, 0}, Vector3{50, 0, 0}};
  const Spline s = Spline::FromPoints(points);
  EXPECT_NEAR(s.GetLength(), 50, 1e-3f);
  EXPECT_EQ(s.startPoint(), Vector3(0, 0, 0));
  struct Case {
    float t;
    float x;
  };
  // t is a share of the length, not of the knots: on 50 units, 0.1 lands at x = 5 although the
  // segments are 10 and 40 long. Values outside 0 to 1 are held to the ends.
  for (const Case& c : {Case{0, 0}, Case{0.1f, 5}, Case{0.5f, 25}, Case{1, 50}, Case{-1, 0}, Case{2, 50}})
    ExpectNear(s.EvaluatePosition(c.t), {c.x, 0, 0}, 0.05f);
  EXPECT_GT(s.EvaluateTangent(0.3f).x, 0);
  EXPECT_NEAR(s.EvaluateTangent(0.3f).normalized().x, 1, 1e-4f);
}

TEST(SplineTest, AutoSmoothTangentsPassThroughEveryKnotWithoutKinks) {
  const std::array<Vector3, 5> knots{Vector3{0, 0, 0}, Vector3{1, 1, 0}, Vector3{2, 0, 0}, Vector3{3, 1, 0},
                                     Vector3{4, 0, 0}};
  const Spline s = Spline::FromPoints(knots);
  ASSERT_EQ(s.count(), 5);
  // Inner knots: tangents along the chord of their neighbours.
  ExpectNear(s.knots()[1].tangentOut, {1.0f / 3, 0, 0}, 1e-6f);
  // The neighbours of knot 1 are (0, 0, 0) and (2, 0, 0). A sixth of that chord gives 1/3 on x,
  // with opposite signs on the two sides so that the curve has no kink.
  ExpectNear(s.knots()[1].tangentIn, {-1.0f / 3, 0, 0}, 1e-6f);
  // An end knot has one neighbour, so its tangent is a third of the way there: (1, 1, 0) / 3.
  ExpectNear(s.knots()[0].tangentOut, {1.0f / 3, 1.0f / 3, 0}, 1e-6f);

  // Sampled like the rope's line: the ends are the end knots, and no step is much longer than another.
  std::vector<Vector3> line;
  // Dividing by 127 makes the 128 samples include both ends, which leaves 127 steps between them.
  for (int i = 0; i < 128; ++i) line.push_back(s.EvaluatePosition(static_cast<float>(i) / 127));
  ExpectNear(line.front(), knots.front(), 1e-5f);
  ExpectNear(line.back(), knots.back(), 1e-5f);
  const float step = s.GetLength() / 127;
  for (size_t i = 1; i < line.size(); ++i) EXPECT_NEAR(Vector3::Distance(line[i - 1], line[i]), step, step * 0.05f);
}

TEST(SplineTest, DegenerateSplines) {
  const Spline empty;
  EXPECT_EQ(empty.EvaluatePosition(0.5f), Vector3::zero);
  EXPECT_EQ(empty.GetLength(), 0);
  const std::array<Vector3, 1> one{Vector3{1, 2, 3}};
  const Spline single = Spline::FromPoints(one);
  EXPECT_EQ(single.EvaluatePosition(0.7f), Vector3(1, 2, 3));
  EXPECT_EQ(single.EvaluateTangent(0.7f), Vector3::zero);
  // Two equal points make a curve of zero length, which must still evaluate to that point.
  const std::array<Vector3, 2> same{Vector3{1, 1, 1}, Vector3{1, 1, 1}};
  EXPECT_EQ(Spline::FromPoints(same).EvaluatePosition(0.5f), Vector3(1, 1, 1));
}

TEST(SplineTest, ClosedSplineReturnsToItsStart) {
  const std::array<Vector3, 4> square{Vector3{0, 0, 0}, Vector3{10, 0, 0}, Vector3{10, 0, 10}, Vector3{0, 0, 10}};
  const Spline s = Spline::FromPoints(square, true);
  ExpectNear(s.EvaluatePosition(1), {0, 0, 0}, 1e-4f);
  // Rounder than the square, inside the circle through its corners.
  EXPECT_GT(s.GetLength(), 40);
  // The corners lie sqrt(50), about 7.07, from the centre, so the circle is about 44.4 long
  // against 40 for the square.
  EXPECT_LT(s.GetLength(), 2 * Mathf::PI * std::sqrt(50.0f));
}

TEST(SplineTest, LengthFollowsKnotsWrittenByContent) {
  Spline s;
  ASSERT_TRUE(SetField(s, "_knots", R"([{"position": [0, 0, 0]}, {"position": [0, 0, 20]}])"));
  // This call builds the length table for the first knots, so the second write has old data to
  // replace.
  EXPECT_NEAR(s.GetLength(), 20, 1e-3f);
  ASSERT_TRUE(SetField(s, "_knots", R"([{"position": [0, 0, 0]}, {"position": [0, 0, 50]}])"));
  EXPECT_NEAR(s.GetLength(), 50, 1e-3f);  // the table is rebuilt
}

TEST(SplineContainerTest, EvaluatesInWorldSpace) {
  World world;
  GameObject* go = GameObject::Create("Road");
  go->transform()->SetPosition({100, 0, 0});
  go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
  auto* container = go->AddComponent<SplineContainer>();
  const std::array<Vector3, 2> road{Vector3{0, 0, 0}, Vector3{0, 0, 50}};
  container->AddSpline(Spline::FromPoints(road));
  // The 90 degree turn about y takes local +z to world +x. Halfway along is 25 units, added to the
  // object's 100.
  ExpectNear(container->EvaluatePosition(0.5f), {125, 0, 0}, 1e-3f);
  EXPECT_NEAR(container->EvaluateTangent(0.5f).normalized().x, 1, 1e-4f);
  EXPECT_NEAR(container->CalculateLength(), 50, 1e-3f);
  // One spline was added, so index 1 is already out of range.
  EXPECT_THROW((void)container->EvaluatePosition(1, 0.5f), ArgumentOutOfRangeException);
  EXPECT_EQ(GameObject::Create("None")->AddComponent<SplineContainer>()->spline().count(), 0);
}

}  // namespace
}  // namespace engine
