/*
 * Checks 4x4 transforms: element layout, composition, inverses, projections and camera or object
 * poses. Vectors are columns, so in a product the rightmost matrix acts first. View space looks
 * down -z while objects face +z, and the projections map visible depth to -1 at the near plane and
 * 1 at the far plane.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Math/Matrix4x4.h"
#include "MathTestUtil.h"

namespace engine {
namespace {

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
  // The flat index runs down the columns, so element 14 is row 2, column 3. The report stops at
  // the first element that differs.
  for (int i = 0; i < 16; ++i) {
    if (std::abs(a.m[i] - b.m[i]) > tol) {
      return ::testing::AssertionFailure()
             << "element " << i << " (row " << i % 4 << ", column " << i / 4 << "): " << a.m[i] << " vs " << b.m[i];
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(Matrix4x4Test, StorageIsColumnMajorWithTranslationInTheLastColumn) {
  Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
  EXPECT_EQ(t(0, 3), 1);
  // Row 0 of column 3 sits at 0 + 3 * 4 = 12.
  EXPECT_EQ(t.m[12], 1);
  EXPECT_EQ(t.m[14], 3);
  EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
  EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
  Matrix4x4 m;
  m.SetColumn(1, {1, 2, 3, 4});
  // The row is written after the column and overwrites the shared element (3, 1), from 4 to 8,
  // while (2, 1) keeps the column's 3.
  m.SetRow(3, {9, 8, 7, 6});
  EXPECT_EQ(m(2, 1), 3);
  EXPECT_EQ(m(3, 1), 8);
  EXPECT_EQ(m.transpose()(1, 3), 8);
  EXPECT_THROW(m(4, 0), std::out_of_range);
  EXPECT_THROW(m.GetColumn(-1), std::out_of_range);
}

TEST(Matrix4x4Test, TRSScalesThenRotatesThenMoves) {
  Vector3 pos(1, 2, 3);
  Quaternion rot = Quaternion::Euler(10, 70, -30);
  Vector3 scale(2, 0.5f, 3);
  Matrix4x4 trs = Matrix4x4::TRS(pos, rot, scale);
  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {-2, 4, 1.5f}};
  for (const auto& p : points) {
    Vector3 expected = pos + rot * Vector3::Scale(scale, p);
    EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), expected));
    EXPECT_TRUE(Near(trs.MultiplyPoint(p), expected));
    // Directions are rotated and scaled but not moved, so the position is absent from the expected
    // value.
    EXPECT_TRUE(Near(trs.MultiplyVector(p), rot * Vector3::Scale(scale, p)));
    EXPECT_TRUE(Near(trs * Vector4(p, 1), Vector4(expected, 1)));
  }
  EXPECT_TRUE(NearMatrix(trs, Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale)));
}

TEST(Matrix4x4Test, InverseTimesMatrixIsIdentity) {
  // The perspective matrix has a bottom row other than (0, 0, 0, 1), so a shortcut that only
  // inverts affine matrices would fail here.
  const Matrix4x4 cases[] = {
      Matrix4x4::identity,
      Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 70, -30), {2, 0.5f, 3}),
      Matrix4x4::TRS({-50, 0, 7}, Quaternion::Euler(0, 180, 0), {1, 1, 1}),
      Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000),
      Matrix4x4::Ortho(-4, 4, -3, 3, 0.1f, 50),
  };
  for (const auto& m : cases) {
    EXPECT_TRUE(NearMatrix(m.inverse() * m, Matrix4x4::identity, 1e-3f));
    EXPECT_TRUE(NearMatrix(m * m.inverse(), Matrix4x4::identity, 1e-3f));
  }
  EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).determinant(), 24, 1e-5f);
  // A scale of 0 on one axis cannot be undone; the inverse is then the zero matrix.
  EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
}

TEST(Matrix4x4Test, PerspectiveProjectsKnownPoints) {
  // 90 degrees vertical, twice as wide as high, near 1, far 10; view space looks down -z.
  Matrix4x4 p = Matrix4x4::Perspective(90, 2, 1, 10);
  // At this angle y is scaled by 1 and x by 1/2. Depth is 2 * 11/9 - 20/9 = 2/9, and w is the
  // distance in front of the camera, 2. MultiplyPoint then divides by w, giving (0.25, 0.5, 1/9).
  EXPECT_TRUE(Near(p * Vector4(1, 1, -2, 1), Vector4(0.5f, 1, 2.0f / 9.0f, 2)));
  EXPECT_TRUE(Near(p.MultiplyPoint({1, 1, -2}), Vector3(0.25f, 0.5f, 1.0f / 9.0f)));
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -1}).z, -1, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -10}).z, 1, 1e-5f);
  // The edge of the frustum lands on the edge of the screen.
  EXPECT_TRUE(Near(p.MultiplyPoint({8, 4, -4}), Vector3(1, 1, p.MultiplyPoint({0, 0, -4}).z)));
}

TEST(Matrix4x4Test, OrthoMapsTheBoxToTheCube) {
  Matrix4x4 o = Matrix4x4::Ortho(-2, 2, -1, 1, 0.5f, 10);
  EXPECT_TRUE(Near(o.MultiplyPoint({2, 1, -0.5f}), Vector3(1, 1, -1)));
  EXPECT_TRUE(Near(o.MultiplyPoint({-2, -1, -10}), Vector3(-1, -1, 1)));
  // Depth is linear here, so the midpoint (0.5 + 10) / 2 = 5.25 lands on 0.
  EXPECT_TRUE(Near(o.MultiplyPoint({0, 0, -5.25f}), Vector3(0, 0, 0)));
}

TEST(Matrix4x4Test, WorldToCameraPutsWhatTheCameraFacesOnNegativeZ) {
  Matrix4x4 behind = Matrix4x4::WorldToCamera({0, 0, -10}, Quaternion::identity);
  // The camera stands at z = -10 facing +z, so the origin is 10 units ahead and gets view z = -10.
  EXPECT_TRUE(Near(behind.MultiplyPoint({0, 0, 0}), Vector3(0, 0, -10)));
  EXPECT_TRUE(Near(behind.MultiplyPoint({1, 2, 0}), Vector3(1, 2, -10)));

  // Turned to face +x: the camera's right is world back.
  Quaternion yaw90 = Quaternion::Euler(0, 90, 0);
  Matrix4x4 view = Matrix4x4::WorldToCamera(Vector3::zero, yaw90);
  EXPECT_TRUE(Near(view.MultiplyPoint({5, 0, 0}), Vector3(0, 0, -5)));
  EXPECT_TRUE(Near(view.MultiplyPoint({0, 2, -3}), Vector3(3, 2, 0)));
  // The view matrix is the inverse of the camera's unscaled pose followed by a z flip. The flip
  // must be on the left so that it acts last.
  Matrix4x4 expected = Matrix4x4::Scale({1, 1, -1}) * Matrix4x4::TRS({4, 5, 6}, yaw90, Vector3::one).inverse();
  EXPECT_TRUE(NearMatrix(Matrix4x4::WorldToCamera({4, 5, 6}, yaw90), expected));

  Matrix4x4 clip = Matrix4x4::Perspective(60, 1, 0.3f, 100) * view;
  Vector3 centre = clip.MultiplyPoint({5, 0, 0});
  EXPECT_NEAR(centre.x, 0, 1e-5f);
  EXPECT_NEAR(centre.y, 0, 1e-5f);
}

TEST(Matrix4x4Test, LookAtIsAnObjectToWorldPose) {
  Matrix4x4 m = Matrix4x4::LookAt({1, 2, 3}, {4, 2, 3}, Vector3::up);
  // Column 2 is the forward axis and column 0 the right axis. Facing +x with y up puts right at
  // -z.
  EXPECT_TRUE(Near(m.GetColumn(2), Vector4(1, 0, 0, 0)));
  EXPECT_TRUE(Near(m.GetColumn(0), Vector4(0, 0, -1, 0)));
  EXPECT_TRUE(Near(m.GetColumn(3), Vector4(1, 2, 3, 1)));
  // When eye and target coincide there is no direction to face, so only the translation remains.
  EXPECT_TRUE(NearMatrix(Matrix4x4::LookAt({1, 2, 3}, {1, 2, 3}, Vector3::up), Matrix4x4::Translate({1, 2, 3})));
}

}  // namespace
}  // namespace engine
