/*
 * Moves a character capsule through the world without forces: up, then sideways, then down, each
 * leg a sweep that slides along what it meets. Raising the capsule by the step offset before the
 * sideways leg is what carries it over low obstacles, and the downward leg returns that height. A
 * final pass pushes the capsule out to its skin distance, and only then is the transform written.
 * The legs work on a copy of the capsule and add to one running displacement.
 */
#include "Engine/Physics/PhysicsWorld.h"

#include <cmath>

#include "Engine/Math/Mathf.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/PhysicsWorldGrid.h"

namespace engine {

namespace {

using namespace physics::grid;
using physics::Shape;

constexpr float kFlatNormal = 0.01f;  // |normal.y| below this is a side contact

}  // namespace

// ---- the character controller -------------------------------------------------------------------

CollisionFlags PhysicsWorld::MoveController(CharacterController& controller, const Vector3& motion, Vector3& moved) {
  moved = Vector3::zero;
  // An unregistered controller has a negative entry and does not move.
  if (controller._entry < 0) return CollisionFlags::None;
  AutoSync();
  const int id = controller._entry;
  // AutoSync may skip the sync when it is turned off, so the controller's own entry is refreshed
  // here to start from its current transform.
  Refresh(id);
  // A copy, because run may be called twice and must begin at the same place both times.
  const Shape start = At(id).shape;
  const float skin = std::fmax(controller.skinWidth(), 1e-4f);
  // Slopes are compared by cosine: with a limit of 45 degrees this is about 0.707, so a surface
  // whose normal has y = 0.8 (about 37 degrees) is walkable.
  const float slopeCos = std::cos(controller.slopeLimit() * Mathf::Deg2Rad);
  const Vector3 across{motion.x, 0, motion.z};
  const bool hasAcross = across.sqrMagnitude() > 1e-14f;
  const float up = std::fmax(motion.y, 0.0f);
  const float down = std::fmax(-motion.y, 0.0f);

  const float stepOffset = controller.stepOffset();
  Shape capsule;
  CollisionFlags flags = CollisionFlags::None;
  // Returns whether the move ended on a slope too steep to walk.
  auto run = [&](float step) {
    capsule = start;
    moved = Vector3::zero;
    flags = CollisionFlags::None;
    float stepClimbed = 0;
    if (up + step > 0) {
      ControllerPass pass{skin, slopeCos, stepOffset, 0};
      flags |= SlideController(id, capsule, Vector3{0, up + step, 0}, pass, moved);
      // Only the height gained by stepping is given back later. With up = 0.1 and step = 0.3, a
      // ceiling that stops the rise at 0.25 leaves 0.15 to come down.
      stepClimbed = std::fmax(0.0f, moved.y - up);
    }
    if (hasAcross) {
      ControllerPass pass{skin, slopeCos, stepOffset, 1};
      flags |= SlideController(id, capsule, across, pass, moved);
    }
    ControllerPass pass{skin, slopeCos, stepOffset, 2};
    if (stepClimbed + down > 0) flags |= SlideController(id, capsule, Vector3{0, -(stepClimbed + down), 0}, pass, moved);
    return pass.landedSteep;
  };
  // A purely vertical move gets no step, so standing still or falling does not lift the capsule.
  const float step = hasAcross ? stepOffset : 0.0f;
  // A step that ends on a slope too steep to walk would let the controller climb it: move again without it.
  if (run(step) && step > 0 && moved.y > motion.y + 1e-4f) run(0);
  Depenetrate(id, capsule, skin, moved);

  Transform* t = controller.transform();
  if (moved != Vector3::zero) t->SetPosition(t->position() + moved);
  // Brings the entry in line with the new position at once, so later queries see it even with auto
  // sync off.
  Refresh(id);
  return flags;
}

CollisionFlags PhysicsWorld::SlideController(int id, Shape& capsule, const Vector3& motion, ControllerPass& pass,
                                             Vector3& moved) {
  const float skin = pass.skin;
  CollisionFlags flags = CollisionFlags::None;
  Vector3 remaining = motion;
  // At most four slides; motion left after that is dropped.
  for (int iter = 0; iter < 4; ++iter) {
    if (remaining.sqrMagnitude() < 1e-14f) break;
    Shape end = capsule;
    end.Translate(remaining);
    Bounds region = Grown(Union(physics::ShapeBounds(capsule), physics::ShapeBounds(end)), skin + physics::kTouchEpsilon);
    // Hits have t from 0 to 1 along the motion, so 2 stands for no hit.
    float bestT = 2;
    uint64_t bestSerial = 0;
    int bestId = -1;
    physics::SweepHit best;
    ForCandidates(region, [&](int other) {
      if (other == id) return;
      const Entry& e = At(other);
      if (e.trigger || !Interacts(At(id), e) || !region.Intersects(e.bounds)) return;
      physics::SweepHit h;
      if (!physics::SweepCapsule(capsule, remaining, e.shape, skin, h)) return;
      // Equal times go to the lower serial, which keeps the result independent of the order
      // candidates arrive in.
      if (h.t < bestT || (h.t == bestT && e.serial < bestSerial)) {
        bestT = h.t;
        bestSerial = e.serial;
        bestId = other;
        best = h;
      }
    });
    if (bestT > 1) {
      capsule.Translate(remaining);
      moved += remaining;
      break;
    }
    Vector3 done = remaining * bestT;
    capsule.Translate(done);
    moved += done;

    Vector3 n = best.normal;
    if (n.y > kFlatNormal) {
      // Walkable: a surface within the slope limit, or an edge no higher than a step above the feet.
      bool onEdge = false;
      Vector3 surface = physics::SurfaceNormal(At(bestId).shape, best.point, n, onEdge);
      // The capsule's lowest point. With the lower end at y = 0.6 and radius 0.5 the feet are at
      // 0.1, so an edge at 0.35 is 0.25 up and passes a step offset of 0.3.
      float feet = std::fmin(capsule.a.y, capsule.b.y) - capsule.radius;
      bool walkable = surface.y >= pass.slopeCos || (onEdge && best.point.y - feet <= pass.stepOffset + 1e-3f);
      pass.landedSteep = !walkable;
      if (pass.pass == 1 && !walkable) {
        // Too steep to walk up: slide along it as along a wall.
        flags |= CollisionFlags::Sides;
        Vector3 flat{n.x, 0, n.z};
        // Using the level part of the normal keeps the slide from gaining height: (-0.8, 0.6, 0)
        // becomes (-1, 0, 0).
        if (flat.sqrMagnitude() > 1e-12f) n = flat.normalized();
      } else {
        flags |= CollisionFlags::Below;
        // Coming down on walkable ground it stands; it does not slide down the slope.
        if (pass.pass == 2 && walkable) break;
      }
    } else if (n.y < -kFlatNormal) {
      flags |= CollisionFlags::Above;
    } else {
      flags |= CollisionFlags::Sides;
    }
    Vector3 rest = remaining * (1 - bestT);
    float into = Vector3::Dot(rest, n);
    // Removes only the part heading into the surface. A rest of (1, 0, 0) against normal (-0.6,
    // 0.8, 0) has into = -0.6 and becomes (0.64, 0.48, 0), which follows the slope.
    if (into < 0) rest -= n * into;
    // Stops in corners, where sliding off one surface after another would turn the capsule back
    // against the requested motion.
    if (Vector3::Dot(rest, motion) <= 0) break;
    remaining = rest;
  }
  return flags;
}

// Up to four passes, since leaving one collider may push the capsule into another. Each push is
// added to moved, so the transform written by the caller includes it.
void PhysicsWorld::Depenetrate(int id, Shape& capsule, float skin, Vector3& moved) {
  for (int pass = 0; pass < 4; ++pass) {
    bool pushed = false;
    Bounds region = Grown(physics::ShapeBounds(capsule), skin + physics::kTouchEpsilon);
    ForCandidates(region, [&](int other) {
      if (other == id) return;
      const Entry& e = At(other);
      if (e.trigger || !Interacts(At(id), e) || !region.Intersects(e.bounds)) return;
      physics::Contact c = physics::ShapeContact(capsule, e.shape);
      // Measured from the skin, not the surface: a gap of 0.05 with a skin of 0.08 gives -0.03 and
      // a push of 0.03. The small tolerance below leaves a capsule resting at skin distance alone.
      float gap = c.gap - skin;
      if (gap < -1e-4f) {
        capsule.Translate(c.normal * -gap);
        moved += c.normal * -gap;
        pushed = true;
      }
    });
    if (!pushed) break;
  }
}

}  // namespace engine
