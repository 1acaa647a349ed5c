/*
 * Tests Transform's geometry and hierarchy: conversion between local and world space, reparenting,
 * sibling order, aiming, Euler angles and the refresh of cached world values. Expected numbers are
 * worked out by hand or rebuilt from the local position, rotation and scale of each level. The
 * fixture owns the World that its helper creates objects in, and results are compared with a
 * tolerance because rotations bring in rounding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Core.h"
#include "Engine/Math/MathTestUtil.h"

namespace engine {
namespace {

class TransformTest : public ::testing::Test {
 protected:
  // Without a parent the new transform becomes a root of the active scene.
  Transform* Make(const std::string& name, Transform* parent = nullptr) {
    return GameObject::Create(name, parent)->transform();
  }
  std::string ChildNames(const Transform* t) {
    std::string out;
    for (Transform* c : t->children()) out += c->gameObject()->name();
    return out;
  }
  World world;
};

TEST_F(TransformTest, KnownValuesUnderARotatedScaledParent) {
  // Yaw 90 turns forward (+z) to +x and right (+x) to -z.
  Transform* p = Make("P");
  p->SetPosition({1, 0, 0});
  p->SetRotation(Quaternion::Euler(0, 90, 0));
  p->SetLocalScale({2, 1, 1});
  struct Case {
    // What each conversion applies, for local (1, 0, 0): scale gives (2, 0, 0), yaw 90 turns that
    // to (0, 0, -2), and adding the position gives the point (1, 0, -2). The vector stops before
    // the position, and the direction skips the scale as well, giving (0, 0, -1).
    Vector3 local, point, direction, vector;
  };
  const Case cases[] = {
      {{1, 0, 0}, {1, 0, -2}, {0, 0, -1}, {0, 0, -2}},
      {{0, 0, 1}, {2, 0, 0}, {1, 0, 0}, {1, 0, 0}},
      {{0, 3, 0}, {1, 3, 0}, {0, 1, 0}, {0, 3, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(Near(p->TransformPoint(c.local), c.point));
    // TransformDirection keeps the input's length, so for (0, 3, 0) the expected unit direction is
    // multiplied by 3.
    EXPECT_TRUE(Near(p->TransformDirection(c.local), c.direction.normalized() * c.local.magnitude()));
    EXPECT_TRUE(Near(p->TransformVector(c.local), c.vector));
  }
  EXPECT_TRUE(Near(p->forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(p->right(), {0, 0, -1}));
  EXPECT_TRUE(Near(p->up(), {0, 1, 0}));
}

// A rotated child under a non-uniformly scaled parent is sheared in world space, which one
// position, rotation and scale cannot express. Points therefore have to pass through every level
// in turn.
TEST_F(TransformTest, PointsRoundTripThroughRotatedNonUniformlyScaledParents) {
  Transform* g = Make("G");
  g->SetPosition({-3, 1, 4});
  g->SetRotation(Quaternion::Euler(30, 45, 10));
  g->SetLocalScale({2, 0.5f, 3});
  Transform* p = Make("P", g);
  p->SetLocalPosition({1, 2, 3});
  p->SetLocalRotation(Quaternion::Euler(-20, 100, 5));
  p->SetLocalScale({1, 4, 0.25f});
  Transform* c = Make("C", p);
  c->SetLocalPosition({0.5f, -1, 2});

  const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-2.5f, 7, 0.125f}, {100, -50, 3}};
  for (const Vector3& v : points) {
    EXPECT_TRUE(Near(p->InverseTransformPoint(p->TransformPoint(v)), v, 1e-3f));
    EXPECT_TRUE(Near(p->TransformPoint(p->InverseTransformPoint(v)), v, 1e-3f));
    // Rebuilds P's step by hand, scale first, then rotation, then translation, and leaves the rest
    // to G.
    EXPECT_TRUE(Near(p->TransformPoint(v), g->TransformPoint(p->localPosition() + p->localRotation() *
                                                                                     Vector3::Scale(p->localScale(), v)),
                     1e-3f));
  }
  EXPECT_TRUE(Near(c->position(), p->TransformPoint(c->localPosition()), 1e-4f));
  // C has no rotation of its own, so only G's and P's appear, parent on the left.
  EXPECT_TRUE(SameRotation(c->rotation(), g->rotation() * p->localRotation()));
}

TEST_F(TransformTest, ParentingKeepsTheWorldPoseOrTheLocalValues) {
  Transform* parent = Make("Parent");
  parent->SetPosition({1, 2, 3});
  parent->SetRotation(Quaternion::Euler(0, 90, 0));
  parent->SetLocalScale({2, 2, 2});
  const Vector3 worldPos(5, 1, -2);
  const Quaternion worldRot = Quaternion::Euler(10, 30, 0);

  Transform* kept = Make("Kept");
  kept->SetPositionAndRotation(worldPos, worldRot);
  // With true the world pose stays and the local values are recomputed: under a parent scaled by
  // 2, a world scale of 1 becomes a local scale of 0.5.
  kept->SetParent(parent, true);
  EXPECT_EQ(kept->parent(), parent);
  EXPECT_TRUE(Near(kept->position(), worldPos));
  EXPECT_TRUE(SameRotation(kept->rotation(), worldRot));
  EXPECT_TRUE(Near(kept->lossyScale(), {1, 1, 1}));
  EXPECT_TRUE(Near(kept->localScale(), {0.5f, 0.5f, 0.5f}));
  EXPECT_TRUE(Near(kept->localPosition(), parent->InverseTransformPoint(worldPos)));

  Transform* local = Make("Local");
  local->SetPositionAndRotation(worldPos, worldRot);
  // With false the local values stay, so the same numbers now mean a different place in the world.
  local->SetParent(parent, false);
  EXPECT_TRUE(Near(local->localPosition(), worldPos));
  EXPECT_TRUE(SameRotation(local->localRotation(), worldRot));
  EXPECT_TRUE(Near(local->position(), parent->TransformPoint(worldPos)));
  EXPECT_TRUE(SameRotation(local->rotation(), parent->rotation() * worldRot));

  // Without the second argument the world pose is kept, so the local scale goes back from 0.5 to
  // 1.
  kept->SetParent(nullptr);
  EXPECT_EQ(kept->parent(), nullptr);
  EXPECT_TRUE(Near(kept->position(), worldPos));
  EXPECT_TRUE(Near(kept->localScale(), {1, 1, 1}));
  const auto& roots = SceneManager::GetActiveScene()->GetRootGameObjects();
  EXPECT_EQ(roots.back(), kept->gameObject()) << "back at the scene root, last";
}

TEST_F(TransformTest, ParentingUnderItselfOrItsChildIsRefused) {
  Transform* a = Make("A");
  Transform* b = Make("B", a);
  LogCapture capture;
  b->SetParent(b);
  // Accepting this would close a loop between A and B. Both calls log an error and change nothing,
  // without throwing.
  a->SetParent(b);
  EXPECT_EQ(capture.Count(LogType::Error), 2);
  EXPECT_TRUE(capture.Contains(LogType::Error, "Can't parent an object under itself or its own child"));
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
}

TEST_F(TransformTest, SiblingOrder) {
  Transform* p = Make("P");
  Transform* a = Make("A", p);
  Transform* b = Make("B", p);
  Transform* c = Make("C", p);
  EXPECT_EQ(ChildNames(p), "ABC");
  EXPECT_EQ(c->GetSiblingIndex(), 2);

  c->SetAsFirstSibling();
  EXPECT_EQ(ChildNames(p), "CAB");
  EXPECT_EQ(c->GetSiblingIndex(), 0);
  EXPECT_EQ(a->GetSiblingIndex(), 1);
  EXPECT_EQ(p->GetChild(0), c);

  // Indices out of range are clamped: 99 moves A to the end, and -4 below moves B to the front.
  a->SetSiblingIndex(99);
  EXPECT_EQ(ChildNames(p), "CBA");
  b->SetSiblingIndex(-4);
  EXPECT_EQ(ChildNames(p), "BCA");
  b->SetAsLastSibling();
  EXPECT_EQ(ChildNames(p), "CAB");
  // Reading a child past the end gives null; the index is not clamped as it is when setting one.
  EXPECT_EQ(p->GetChild(3), nullptr);

  // Scene roots keep an order too.
  Transform* q = Make("Q");
  // Q was created after P, so it has to move ahead of it to become index 0.
  q->SetAsFirstSibling();
  EXPECT_EQ(q->GetSiblingIndex(), 0);
  EXPECT_EQ(p->GetSiblingIndex(), 1);
}

TEST_F(TransformTest, LookAtAndForward) {
  Transform* t = Make("T");
  struct Case {
    // The target is a point, not a direction. From (1, 5, 1) to (1, 0, 6) the offset is (0, -5,
    // 5), a pitch of 45 degrees. Facing -x reads back as yaw 270, not -90.
    Vector3 from, target, forward, euler;
  };
  const Case cases[] = {
      {{0, 0, 0}, {10, 0, 0}, {1, 0, 0}, {0, 90, 0}},
      {{0, 0, 0}, {0, 0, -3}, {0, 0, -1}, {0, 180, 0}},
      {{1, 5, 1}, {1, 0, 6}, Vector3(0, -1, 1).normalized(), {45, 0, 0}},  // positive pitch looks down
      {{0, 0, 0}, {-1, 0, 0}, {-1, 0, 0}, {0, 270, 0}},
  };
  for (const Case& c : cases) {
    t->SetPosition(c.from);
    t->LookAt(c.target);
    EXPECT_TRUE(Near(t->forward(), c.forward));
    EXPECT_TRUE(Near(t->eulerAngles(), c.euler, 1e-2f));
    EXPECT_GT(t->up().y, 0) << "up stays towards world up";
  }
  Quaternion before = t->rotation();
  t->LookAt(t->position());  // no direction: no turn
  EXPECT_TRUE(SameRotation(t->rotation(), before));

  // The given direction need not have unit length.
  t->SetForward({0, 0, 2});
  EXPECT_TRUE(Near(t->forward(), {0, 0, 1}));
  EXPECT_TRUE(SameRotation(t->rotation(), Quaternion::identity));
}

TEST_F(TransformTest, EulerAnglesReadBackInZeroTo360) {
  Transform* t = Make("T");
  // Each angle is wrapped by whole turns when read back: -30 gives 330, -90 gives 270 and 370
  // gives 10.
  t->SetEulerAngles({-30, -90, 370});
  EXPECT_TRUE(Near(t->eulerAngles(), {330, 270, 10}, 1e-2f));
  t->SetLocalEulerAngles({0, 360, 0});
  EXPECT_TRUE(Near(t->localEulerAngles(), {0, 0, 0}, 1e-2f));
}

// Adds nothing: the test below only needs a Transform of another type to swap in.
class MarkedTransform : public Transform {};

// The world position is read after each change, so the caches are filled again every time and the
// next change has to invalidate them anew.
TEST_F(TransformTest, WorldValuesFollowEveryChangeAbove) {
  Transform* g = Make("G");
  Transform* p = Make("P", g);
  Transform* c = Make("C", p);
  c->SetLocalPosition({0, 0, 1});
  EXPECT_TRUE(Near(c->position(), {0, 0, 1}));  // caches every level

  g->SetPosition({10, 0, 0});
  EXPECT_TRUE(Near(c->position(), {10, 0, 1}));
  p->SetLocalRotation(Quaternion::Euler(0, 90, 0));
  // P's yaw turns C's offset from +z to +x, so C moves from (10, 0, 1) to (11, 0, 0).
  EXPECT_TRUE(Near(c->position(), {11, 0, 0}));
  g->SetLocalScale({3, 3, 3});
  // G's scale stretches the offset from G, 1 to 3, but not G's own position: 10 + 3 = 13.
  EXPECT_TRUE(Near(c->position(), {13, 0, 0}));
  EXPECT_TRUE(Near(c->forward(), {1, 0, 0}));

  Transform* other = Make("Other");
  other->SetPosition({0, -5, 0});
  EXPECT_TRUE(Near(c->position(), {13, 0, 0}));
  p->SetParent(other, false);
  // P keeps its local yaw but loses G's position and scale, so C is (1, 0, 0) away from the new
  // root at (0, -5, 0).
  EXPECT_TRUE(Near(c->position(), {1, -5, 0}));
  other->SetPosition({0, 0, 0});
  EXPECT_TRUE(Near(c->position(), {1, 0, 0}));

  // A transform swapped for a subclass keeps its children up to date.
  Transform* swapped = other->gameObject()->ReplaceTransform<MarkedTransform>();
  // The replacement takes over pose and children. From here on only the returned pointer is used,
  // not the one to the transform it replaced.
  EXPECT_TRUE(Near(c->position(), {1, 0, 0}));
  swapped->SetPosition({0, 7, 0});
  EXPECT_TRUE(Near(c->position(), {1, 7, 0}));
  EXPECT_EQ(c->root(), swapped);
}

}  // namespace
}  // namespace engine
