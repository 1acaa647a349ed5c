#include "Engine/Physics/Geometry.h"

#include <cmath>
#include <utility>

namespace engine::physics {

namespace {

constexpr float kParallelEpsilon = 1e-12f;

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// A unit vector at right angles to d (d need not be unit); up when d is zero.
Vector3 Perpendicular(const Vector3& d) {
  if (d.sqrMagnitude() < kParallelEpsilon) return Vector3::up;
  Vector3 c = Vector3::Cross(d, Vector3::up);
  if (c.sqrMagnitude() < 1e-6f * d.sqrMagnitude()) c = Vector3::Cross(d, Vector3::right);
  return c.normalized();
}

// Signed distance from a box-space point to a box of half extents h centred at the origin.
float BoxSdf(const Vector3& h, const Vector3& p) {
  float qx = std::fabs(p.x) - h.x, qy = std::fabs(p.y) - h.y, qz = std::fabs(p.z) - h.z;
  float ox = qx > 0 ? qx : 0, oy = qy > 0 ? qy : 0, oz = qz > 0 ? qz : 0;
  float outside = std::sqrt(ox * ox + oy * oy + oz * oz);
  float inside = std::fmin(std::fmax(qx, std::fmax(qy, qz)), 0.0f);
  return outside + inside;
}

// Outward direction of steepest distance increase at a box-space point.
Vector3 BoxSdfNormal(const Vector3& h, const Vector3& p) {
  Vector3 clamped{std::fmax(-h.x, std::fmin(p.x, h.x)), std::fmax(-h.y, std::fmin(p.y, h.y)),
                  std::fmax(-h.z, std::fmin(p.z, h.z))};
  Vector3 out = p - clamped;
  if (out.sqrMagnitude() > 0) return out.normalized();
  // Inside or on the surface: the face nearest to the point (the first axis on a tie).
  float q[3] = {std::fabs(p.x) - h.x, std::fabs(p.y) - h.y, std::fabs(p.z) - h.z};
  int k = 0;
  for (int i = 1; i < 3; ++i)
    if (q[i] > q[k]) k = i;
  Vector3 n;
  n[k] = p[k] >= 0 ? 1.0f : -1.0f;
  return n;
}

// Minimum of a convex function of t on [0, 1] by golden-section search.
template <class F>
float MinimiseConvex(F&& f, float& best) {
  constexpr float kRatio = 0.61803398875f;
  float lo = 0, hi = 1;
  float x1 = hi - kRatio * (hi - lo), x2 = lo + kRatio * (hi - lo);
  float f1 = f(x1), f2 = f(x2);
  for (int i = 0; i < 40; ++i) {
    if (f1 <= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - kRatio * (hi - lo);
      f1 = f(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + kRatio * (hi - lo);
      f2 = f(x2);
    }
  }
  float t = 0.5f * (lo + hi);
  best = f(t);
  // The search approaches an end point only asymptotically; look at the ends themselves.
  float f0 = f(0.0f), fEnd = f(1.0f);
  if (f0 < best) {
    best = f0;
    t = 0;
  }
  if (fEnd < best) {
    best = fEnd;
    t = 1;
  }
  return t;
}

bool RaySphere(const Vector3& o, const Vector3& d, const Vector3& c, float r, float& t) {
  Vector3 m = o - c;
  float b = Vector3::Dot(m, d);
  float cc = Vector3::Dot(m, m) - r * r;
  if (cc > 0 && b > 0) return false;
  float disc = b * b - cc;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  if (t < 0) t = 0;
  return true;
}

// The side of a capsule (no end caps); the ray origin is known to be outside the capsule.
bool RayCylinder(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r, float& t,
                 Vector3& normal) {
  Vector3 axis = b - a;
  float len = axis.magnitude();
  if (len < 1e-6f) return false;
  Vector3 u = axis / len;
  Vector3 oc = o - a;
  Vector3 dp = d - u * Vector3::Dot(d, u);
  Vector3 op = oc - u * Vector3::Dot(oc, u);
  float A = Vector3::Dot(dp, dp);
  if (A < kParallelEpsilon) return false;
  float B = Vector3::Dot(op, dp);
  float C = Vector3::Dot(op, op) - r * r;
  float disc = B * B - A * C;
  if (disc < 0) return false;
  float tt = (-B - std::sqrt(disc)) / A;
  if (tt < 0) tt = 0;
  float y = Vector3::Dot(oc + d * tt, u);
  if (y < 0 || y > len) return false;
  t = tt;
  normal = (op + dp * tt).normalized();
  return true;
}

bool RayCapsule(const Vector3& o, const Vector3& d, const Vector3& a, const Vector3& b, float r, float maxDistance,
                RayHit& hit) {
  Vector3 nearest = ClosestOnSegment(a, b, o);
  if ((o - nearest).sqrMagnitude() < r * r) return false;
  bool any = false;
  float best = maxDistance;
  Vector3 bestNormal;
  float t;
  Vector3 n;
  if (RayCylinder(o, d, a, b, r, t, n) && t <= best) {
    best = t;
    bestNormal = n;
    any = true;
  }
  for (const Vector3* c : {&a, &b}) {
    if (RaySphere(o, d, *c, r, t) && (t < best || (!any && t <= best))) {
      best = t;
      bestNormal = (o + d * t - *c).normalized();
      any = true;
    }
  }
  if (!any) return false;
  hit.t = best;
  hit.normal = bestNormal.sqrMagnitude() > 0 ? bestNormal : -d;
  return true;
}

// Box-space slab test from outside; axisOut is the entering face's outward normal.
bool RaySlab(const Vector3& o, const Vector3& d, const Vector3& h, float& tEnter, Vector3& normal) {
  float tNear = -INFINITY, tFar = INFINITY;
  int nearAxis = -1;
  float nearSign = 0;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      if (o[i] < -h[i] || o[i] > h[i]) return false;
      continue;
    }
    float inv = 1.0f / d[i];
    float t1 = (-h[i] - o[i]) * inv;
    float t2 = (h[i] - o[i]) * inv;
    float sign = -1.0f;  // entering through the -h face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    if (t1 > tNear) {
      tNear = t1;
      nearAxis = i;
      nearSign = sign;
    }
    if (t2 < tFar) tFar = t2;
    if (tNear > tFar) return false;
  }
  if (nearAxis < 0 || tNear < 0 || tFar < 0) return false;
  tEnter = tNear;
  normal = Vector3{};
  normal[nearAxis] = nearSign;
  return true;
}

bool RayBox(const Shape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, RayHit& hit) {
  Vector3 o = s.ToLocal(origin);
  Vector3 d{Vector3::Dot(dir, s.axis[0]), Vector3::Dot(dir, s.axis[1]), Vector3::Dot(dir, s.axis[2])};
  const Vector3& h = s.half;
  if (inflate <= 0) {
    if (std::fabs(o.x) < h.x && std::fabs(o.y) < h.y && std::fabs(o.z) < h.z) return false;
    float t;
    Vector3 n;
    if (!RaySlab(o, d, h, t, n) || t > maxDistance) return false;
    hit.t = t;
    hit.normal = s.ToWorldDir(n);
    return true;
  }
  // The box grown by a sphere: three boxes grown along one axis each, and a capsule on every edge.
  if (BoxSdf(h, o) < inflate) return false;
  bool any = false;
  float best = maxDistance;
  Vector3 bestNormal;
  for (int k = 0; k < 3; ++k) {
    Vector3 grown = h;
    grown[k] += inflate;
    float t;
    Vector3 n;
    if (RaySlab(o, d, grown, t, n) && (t < best || (!any && t <= best))) {
      best = t;
      bestNormal = n;
      any = true;
    }
  }
  for (int k = 0; k < 3; ++k) {
    int i = (k + 1) % 3, j = (k + 2) % 3;
    for (int si = -1; si <= 1; si += 2) {
      for (int sj = -1; sj <= 1; sj += 2) {
        Vector3 a, b;
        a[i] = b[i] = static_cast<float>(si) * h[i];
        a[j] = b[j] = static_cast<float>(sj) * h[j];
        a[k] = -h[k];
        b[k] = h[k];
        RayHit edge;
        if (RayCapsule(o, d, a, b, inflate, best, edge) && (edge.t < best || (!any && edge.t <= best))) {
          best = edge.t;
          bestNormal = edge.normal;
          any = true;
        }
      }
    }
  }
  if (!any) return false;
  hit.t = best;
  hit.normal = s.ToWorldDir(bestNormal);
  return true;
}

// The candidate separating axes of two boxes: a's face axes, then b's and the normalised edge-edge
// cross products, unless `facesOfAOnly`. Returns how many.
int BoxAxes(const Shape& a, const Shape& b, bool facesOfAOnly, Vector3 (&axes)[15]) {
  int count = 0;
  for (int i = 0; i < 3; ++i) axes[count++] = a.axis[i];
  if (facesOfAOnly) return count;
  for (int i = 0; i < 3; ++i) axes[count++] = b.axis[i];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Vector3 c = Vector3::Cross(a.axis[i], b.axis[j]);
      float sq = c.sqrMagnitude();
      if (sq > 1e-6f) axes[count++] = c / std::sqrt(sq);
    }
  return count;
}

// How far the two boxes' projections on axis l overlap (negative: how far apart they are); `along`
// is the centres' offset on it.
float AxisOverlap(const Shape& a, const Shape& b, const Vector3& delta, const Vector3& l, float& along) {
  float ra = 0, rb = 0;
  for (int i = 0; i < 3; ++i) {
    ra += std::fabs(Vector3::Dot(a.axis[i], l)) * a.half[i];
    rb += std::fabs(Vector3::Dot(b.axis[i], l)) * b.half[i];
  }
  along = Vector3::Dot(delta, l);
  return ra + rb - std::fabs(along);
}

// Separating-axis test of two boxes. Returns the smallest overlap (negative: the largest separation)
// and its axis, oriented from b towards a.
float BoxBoxSeparation(const Shape& a, const Shape& b, Vector3& normal) {
  Vector3 axes[15];
  const int count = BoxAxes(a, b, false, axes);
  Vector3 delta = a.center - b.center;
  float bestOverlap = INFINITY;
  float worstSeparation = -INFINITY;
  Vector3 overlapAxis = Vector3::up, separationAxis = Vector3::up;
  for (int n = 0; n < count; ++n) {
    const Vector3& l = axes[n];
    float along;
    float overlap = AxisOverlap(a, b, delta, l, along);
    Vector3 oriented = along < 0 ? -l : l;
    if (overlap < 0) {
      if (-overlap > worstSeparation) {
        worstSeparation = -overlap;
        separationAxis = oriented;
      }
    } else if (overlap < bestOverlap) {
      bestOverlap = overlap;
      overlapAxis = oriented;
    }
  }
  if (worstSeparation > -INFINITY) {
    normal = separationAxis;
    return -worstSeparation;
  }
  normal = overlapAxis;
  return bestOverlap;
}

// Whether BoxBoxSeparation(a, b) >= -epsilon, stopping at the first axis that separates by more than
// epsilon: the separation is the least overlap over all axes, so this is the same test. When both
// boxes lie along the world axes exactly, the edge-edge axes repeat the face axes bit for bit, and
// the three face axes decide.
bool BoxesTouch(const Shape& a, const Shape& b, float epsilon) {
  const auto worldAligned = [](const Shape& s) {
    return s.axis[0] == Vector3::right && s.axis[1] == Vector3::up && s.axis[2] == Vector3::forward;
  };
  Vector3 axes[15];
  const int count = BoxAxes(a, b, worldAligned(a) && worldAligned(b), axes);
  const Vector3 delta = a.center - b.center;
  for (int n = 0; n < count; ++n) {
    float along;
    if (AxisOverlap(a, b, delta, axes[n], along) < -epsilon) return false;
  }
  return true;
}

// SegmentProximity(s, p, q).distance alone, without the contact point and normal.
float SegmentDistance(const Shape& s, const Vector3& p, const Vector3& q) {
  if (s.kind == ShapeKind::Capsule) {
    Vector3 c1, c2;
    return std::sqrt(ClosestSegmentSegment(s.a, s.b, p, q, c1, c2)) - s.radius;
  }
  const Vector3 lp = s.ToLocal(p), lq = s.ToLocal(q);
  const Vector3 ld = lq - lp;
  if (ld.sqrMagnitude() < kParallelEpsilon) return BoxSdf(s.half, lp);
  float sd;
  MinimiseConvex([&](float x) { return BoxSdf(s.half, lp + ld * x); }, sd);
  return sd;
}

Vector3 BoxSupport(const Shape& box, const Vector3& dir) {
  Vector3 p = box.center;
  for (int i = 0; i < 3; ++i) p += box.axis[i] * (Vector3::Dot(box.axis[i], dir) >= 0 ? box.half[i] : -box.half[i]);
  return p;
}

}  // namespace

// ---- shapes -------------------------------------------------------------------------------------

Shape Shape::Sphere(const Vector3& c, float r) { return Capsule(c, c, r); }

Shape Shape::Capsule(const Vector3& a, const Vector3& b, float r) {
  Shape s;
  s.kind = ShapeKind::Capsule;
  s.a = a;
  s.b = b;
  s.radius = r;
  s.center = (a + b) * 0.5f;
  return s;
}

Shape Shape::Box(const Vector3& c, const Quaternion& rotation, const Vector3& half) {
  Shape s;
  s.kind = ShapeKind::Box;
  s.center = c;
  s.axis[0] = (rotation * Vector3::right).normalized();
  s.axis[1] = (rotation * Vector3::up).normalized();
  s.axis[2] = (rotation * Vector3::forward).normalized();
  s.half = Abs(half);
  return s;
}

Vector3 Shape::ToLocal(const Vector3& p) const {
  Vector3 d = p - center;
  return {Vector3::Dot(d, axis[0]), Vector3::Dot(d, axis[1]), Vector3::Dot(d, axis[2])};
}

Vector3 Shape::ToWorldDir(const Vector3& d) const { return axis[0] * d.x + axis[1] * d.y + axis[2] * d.z; }

void Shape::Translate(const Vector3& d) {
  a += d;
  b += d;
  center += d;
}

Bounds ShapeBounds(const Shape& s) {
  Bounds out;
  if (s.kind == ShapeKind::Capsule) {
    Vector3 r{s.radius, s.radius, s.radius};
    out.SetMinMax(Vector3::Min(s.a, s.b) - r, Vector3::Max(s.a, s.b) + r);
    return out;
  }
  Vector3 e;
  for (int i = 0; i < 3; ++i) e += Abs(s.axis[i]) * s.half[i];
  out.center = s.center;
  out.extents = e;
  return out;
}

Vector3 ClosestPoint(const Shape& s, const Vector3& p) {
  if (s.kind == ShapeKind::Capsule) {
    Vector3 c = ClosestOnSegment(s.a, s.b, p);
    Vector3 v = p - c;
    float d = v.magnitude();
    if (d <= s.radius) return p;
    return c + v * (s.radius / d);
  }
  Vector3 l = s.ToLocal(p);
  Vector3 c{std::fmax(-s.half.x, std::fmin(l.x, s.half.x)), std::fmax(-s.half.y, std::fmin(l.y, s.half.y)),
            std::fmax(-s.half.z, std::fmin(l.z, s.half.z))};
  if (c == l) return p;
  return s.center + s.ToWorldDir(c);
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  Vector3 ab = b - a;
  float len2 = ab.sqrMagnitude();
  if (len2 < kParallelEpsilon) return a;
  return a + ab * Clamp01(Vector3::Dot(p - a, ab) / len2);
}

float ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                            Vector3& c2) {
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s = 0, t = 0;
  if (a <= kParallelEpsilon && e <= kParallelEpsilon) {
    // both points
  } else if (a <= kParallelEpsilon) {
    t = Clamp01(f / e);
  } else {
    float c = Vector3::Dot(d1, r);
    if (e <= kParallelEpsilon) {
      s = Clamp01(-c / a);
    } else {
      float b = Vector3::Dot(d1, d2);
      float denom = a * e - b * b;
      s = denom > kParallelEpsilon * a * e ? Clamp01((b * f - c * e) / denom) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = Clamp01(-c / a);
      } else if (t > 1) {
        t = 1;
        s = Clamp01((b - c) / a);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
  return (c1 - c2).sqrMagnitude();
}

Proximity SegmentProximity(const Shape& s, const Vector3& p, const Vector3& q) {
  Proximity out;
  if (s.kind == ShapeKind::Capsule) {
    Vector3 c1, c2;
    float d2 = ClosestSegmentSegment(s.a, s.b, p, q, c1, c2);
    float d = std::sqrt(d2);
    Vector3 n;
    if (d > 1e-6f) {
      n = (c2 - c1) / d;
    } else {
      // Cores cross: any direction at right angles to the shape's core will do.
      n = Perpendicular(s.b - s.a);
    }
    out.distance = d - s.radius;
    out.normal = n;
    out.onShape = c1 + n * s.radius;
    out.onSegment = c2;
    return out;
  }
  Vector3 lp = s.ToLocal(p), lq = s.ToLocal(q);
  Vector3 ld = lq - lp;
  float t = 0, sd;
  if (ld.sqrMagnitude() < kParallelEpsilon) {
    sd = BoxSdf(s.half, lp);
  } else {
    t = MinimiseConvex([&](float x) { return BoxSdf(s.half, lp + ld * x); }, sd);
  }
  Vector3 local = lp + ld * t;
  Vector3 n = BoxSdfNormal(s.half, local);
  out.distance = sd;
  out.normal = s.ToWorldDir(n);
  out.onShape = s.center + s.ToWorldDir(local - n * sd);
  out.onSegment = p + (q - p) * t;
  return out;
}

Contact ShapeContact(const Shape& mover, const Shape& other) {
  Contact c;
  if (mover.kind == ShapeKind::Capsule) {
    Proximity pr = SegmentProximity(other, mover.a, mover.b);
    c.gap = pr.distance - mover.radius;
    c.normal = pr.normal;
    c.point = pr.onShape;
    return c;
  }
  if (other.kind == ShapeKind::Capsule) {
    Proximity pr = SegmentProximity(mover, other.a, other.b);
    c.gap = pr.distance - other.radius;
    c.normal = -pr.normal;
    c.point = pr.onSegment - pr.normal * other.radius;
    return c;
  }
  Vector3 n;
  c.gap = -BoxBoxSeparation(mover, other, n);
  c.normal = n;
  c.point = ClosestPoint(other, BoxSupport(mover, -n));
  return c;
}

bool Overlaps(const Shape& a, const Shape& b) {
  if (a.kind == ShapeKind::Capsule && b.kind == ShapeKind::Capsule) {
    Vector3 c1, c2;
    float r = a.radius + b.radius + kTouchEpsilon;
    return ClosestSegmentSegment(a.a, a.b, b.a, b.b, c1, c2) <= r * r;
  }
  if (a.kind == ShapeKind::Capsule) return SegmentDistance(b, a.a, a.b) <= a.radius + kTouchEpsilon;
  if (b.kind == ShapeKind::Capsule) return SegmentDistance(a, b.a, b.b) <= b.radius + kTouchEpsilon;
  return BoxesTouch(a, b, kTouchEpsilon);
}

bool OverlapsSphere(const Shape& s, const Vector3& c, float r) {
  if (s.kind == ShapeKind::Capsule) {
    float reach = s.radius + r + kTouchEpsilon;
    return (c - ClosestOnSegment(s.a, s.b, c)).sqrMagnitude() <= reach * reach;
  }
  return BoxSdf(s.half, s.ToLocal(c)) <= r + kTouchEpsilon;
}

bool RayShape(const Shape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float inflate, RayHit& hit) {
  if (s.kind == ShapeKind::Capsule) return RayCapsule(origin, dir, s.a, s.b, s.radius + inflate, maxDistance, hit);
  return RayBox(s, origin, dir, maxDistance, inflate, hit);
}

bool SweepCapsule(const Shape& capsule, const Vector3& motion, const Shape& other, float skin, SweepHit& hit) {
  const float length = motion.magnitude();
  if (length < 1e-6f) return false;
  constexpr float kTolerance = 1e-5f;
  // A contact reached only by float error past the end still counts, so that a move ending exactly
  // at a surface reports it.
  const float tMax = 1 + kTolerance / length;
  float t = 0;
  Shape moved = capsule;
  Contact c;
  for (int i = 0; i < 32; ++i) {
    moved.a = capsule.a + motion * t;
    moved.b = capsule.b + motion * t;
    c = ShapeContact(moved, other);
    float gap = c.gap - skin;
    float closing = -Vector3::Dot(motion, c.normal);
    if (gap <= kTolerance) {
      if (closing <= 0) return false;
      break;
    }
    // The plane between the closest points separates the two convex solids; the capsule cannot
    // touch before it has crossed that plane.
    if (closing <= 1e-9f) return false;
    t += gap / closing;
    if (t > tMax) return false;
  }
  hit.t = t < 1 ? t : 1;
  hit.normal = c.normal;
  hit.point = c.point;
  return true;
}

Vector3 SurfaceNormal(const Shape& s, const Vector3& point, const Vector3& contactNormal, bool& onEdge) {
  onEdge = false;
  if (s.kind == ShapeKind::Capsule) return contactNormal;
  Vector3 l = s.ToLocal(point);
  int faces = 0, face = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::fabs(l[i]) >= s.half[i] - (1e-3f + 1e-4f * s.half[i])) {
      ++faces;
      face = i;
    }
  }
  if (faces != 1) {
    onEdge = faces > 1;
    return contactNormal;
  }
  return s.axis[face] * (l[face] >= 0 ? 1.0f : -1.0f);
}

}  // namespace engine::physics
