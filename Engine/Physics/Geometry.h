#pragma once
// The collision layer's shape math, in world space. Two primitive kinds cover every collider:
// a capsule (a core segment swept by a radius; a sphere is a capsule whose segment is a point) and
// an oriented box. All tests count touching as overlapping, within kTouchEpsilon.
#include <cstdint>

#include "Engine/Math/Bounds.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace engine::physics {

// Slack for float error in the touching tests (rotated boxes, transformed centres).
inline constexpr float kTouchEpsilon = 1e-5f;

enum class ShapeKind : uint8_t { Capsule, Box };

struct Shape {
  ShapeKind kind = ShapeKind::Capsule;
  // Capsule: core segment a..b and radius.
  Vector3 a;
  Vector3 b;
  float radius = 0;
  // Box: centre, unit axes and half extents along them.
  Vector3 center;
  Vector3 axis[3] = {Vector3::right, Vector3::up, Vector3::forward};
  Vector3 half;

  static Shape Sphere(const Vector3& c, float r);
  static Shape Capsule(const Vector3& a, const Vector3& b, float r);
  static Shape Box(const Vector3& c, const Quaternion& rotation, const Vector3& half);

  Vector3 ToLocal(const Vector3& p) const;  // box space
  Vector3 ToWorldDir(const Vector3& d) const;
  void Translate(const Vector3& d);
};

Bounds ShapeBounds(const Shape& s);
// The point of the solid nearest to p: p itself when p is inside or on the surface.
Vector3 ClosestPoint(const Shape& s, const Vector3& p);

// Nearest approach between a segment p..q and a shape's solid. distance is signed: the gap between
// the segment and the solid, negative by the penetration depth when the segment passes inside.
// normal points from the shape towards the segment.
struct Proximity {
  float distance = 0;
  Vector3 onShape;
  Vector3 onSegment;
  Vector3 normal = Vector3::up;
};
Proximity SegmentProximity(const Shape& s, const Vector3& p, const Vector3& q);

// Separation of two solids: gap (negative when they overlap), the normal from `other` towards
// `mover`, and a contact point on `other`'s surface. For two boxes the gap is the separating-axis
// estimate (exact for face contacts, a lower bound otherwise).
struct Contact {
  float gap = 0;
  Vector3 normal = Vector3::up;
  Vector3 point;
};
Contact ShapeContact(const Shape& mover, const Shape& other);

bool Overlaps(const Shape& a, const Shape& b);
bool OverlapsSphere(const Shape& s, const Vector3& c, float r);

// First entry of the ray origin + dir * t (dir of unit length) into the shape grown by `inflate`,
// for t in [0, maxDistance]. An origin inside the grown shape gives no hit. normal is the grown
// surface's outward normal at the entry.
struct RayHit {
  float t = 0;
  Vector3 normal;
};
bool RayShape(const Shape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, RayHit& hit);

// Linear sweep of a capsule (core a..b, radius r) by `motion` against a shape. Stops where the gap
// first falls to `skin`: t in [0, 1] of the motion, normal from the shape towards the capsule, point
// on the shape. A capsule already within skin that is not moving closer gives no hit.
struct SweepHit {
  float t = 0;
  Vector3 normal;
  Vector3 point;
};
bool SweepCapsule(const Shape& capsule, const Vector3& motion, const Shape& other, float skin, SweepHit& hit);

// The outward normal of a shape's surface at a point on it: a box face's own normal, or, on a box edge
// or corner and on round shapes, `contactNormal` (with onEdge set for the box edge or corner).
Vector3 SurfaceNormal(const Shape& s, const Vector3& point, const Vector3& contactNormal, bool& onEdge);

// Closest points of two segments p1..q1 and p2..q2; returns the squared distance.
float ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                            Vector3& c2);
Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p);

}  // namespace engine::physics
