#pragma once
// CharacterController: an upright capsule moved only by Move, which collides and slides against
// every active, enabled, non-trigger collider (the layer collision matrix and ignored pairs apply;
// colliders on its own object or body are skipped). It is a collider for triggers and queries.
//
// Move(displacement) goes in three passes: up by the step offset (and any upward part of the
// displacement), across by the horizontal part, down by the step just climbed (and any downward
// part), so ledges up to stepOffset high are climbed. Each pass slides along what it hits, up to
// four times, except that coming down on walkable ground it stops there (it stands on slopes).
// Walkable: a surface within slopeLimit, or an edge at most stepOffset above the feet; anything
// steeper is a wall to the horizontal pass, and a step that would end on it is not taken. The
// controller keeps skinWidth away from surfaces and finally pushes itself out of anything that moved
// into it.
// The capsule ignores rotation; its height scales with the transform's y scale and its radius
// with the larger of x and z.
#include "Engine/Physics/Collider.h"

namespace engine {

enum class CollisionFlags { None = 0, Sides = 1, Above = 2, Below = 4 };

constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) { return a = a | b; }
constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) { return (flags & flag) != CollisionFlags::None; }

class CharacterController : public Collider {
 public:
  const Vector3& center() const { return _center; }
  void SetCenter(const Vector3& c) {
    _center = c;
    ShapeChanged();
  }
  float radius() const { return _radius; }
  void SetRadius(float r) {
    _radius = NonNegative(r, "CharacterController radius", this);
    ShapeChanged();
  }
  float height() const { return _height; }
  void SetHeight(float h) {
    _height = NonNegative(h, "CharacterController height", this);
    ShapeChanged();
  }
  // Degrees.
  float slopeLimit() const { return _slopeLimit; }
  void SetSlopeLimit(float degrees);
  float stepOffset() const { return _stepOffset; }
  void SetStepOffset(float offset) { _stepOffset = NonNegative(offset, "CharacterController stepOffset", this); }
  float skinWidth() const { return _skinWidth; }
  void SetSkinWidth(float width) { _skinWidth = NonNegative(width, "CharacterController skinWidth", this); }

  // Moves by displacement now; on an inactive or disabled controller logs a warning and does nothing.
  CollisionFlags Move(const Vector3& displacement);
  // Below was among the flags of the last Move.
  bool isGrounded() const { return HasFlag(_flags, CollisionFlags::Below); }
  CollisionFlags collisionFlags() const { return _flags; }
  // The distance the last Move actually covered over the frame time (zero when the time is zero).
  const Vector3& velocity() const { return _velocity; }

  physics::Shape WorldShape() const override;

  template <class V>
  void Fields(V& v) {
    Collider::Fields(v);
    v("center", _center);
    v("radius", _radius);
    v("height", _height);
    v("slopeLimit", _slopeLimit);
    v("stepOffset", _stepOffset);
    v("skinWidth", _skinWidth);
  }

 private:
  Vector3 _center;
  float _radius = 0.5f;
  float _height = 2.0f;
  float _slopeLimit = 45.0f;
  float _stepOffset = 0.3f;
  float _skinWidth = 0.08f;
  CollisionFlags _flags = CollisionFlags::None;
  Vector3 _velocity;
};

}  // namespace engine
