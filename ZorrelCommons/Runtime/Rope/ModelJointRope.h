#pragma once
// ModelJointRope: a physics rope hung from this object's rigid body and drawn by its line renderer.
//
// At start it builds `amount` segments (each a small sphere body on a spring to the one before, the
// first on this object's body); the last is the tail: kinematic, pinned every frame to the anchor.
// After the frame's updates the line is redrawn as 128 points of a smooth spline through the tail,
// the other segments (last made first) and this object.
//
// Detached, the anchor is this object's own transform and the line is hidden. Attach lets the
// segments swing and shows the line; Detach makes them kinematic and pulls them back over 0.3 s.
// The segment objects are never destroyed by the rope.
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/Renderer.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Rope {

class ModelJointRope : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  static constexpr int LinePoints = 128;
  static constexpr float Spring = 100;
  static constexpr float Damper = 10;
  static constexpr float SegmentRadius = 0.1f;
  static constexpr float SegmentMass = 0.1f;
  static constexpr float SegmentDrag = 0.1f;
  static constexpr int SegmentIterations = 16;
  static constexpr float PullBackDuration = 0.3f;

  int amount = 4;

  template <class V>
  void Fields(V& v) {
    v("amount", amount);
  }

  // Every segment but the tail, first made first (the top of the stack is the last).
  const std::vector<engine::Ref<engine::Rigidbody>>& Chain() const { return _chain; }
  engine::Rigidbody* Tail() const { return _tail.Get(); }
  engine::Transform* Anchor() const { return _anchor.Get(); }
  bool IsAttached() const { return _isAttached; }
  bool IsAttachedTo(engine::Transform* anchor) const { return anchor && _anchor == anchor; }
  // The knots of the last redraw.
  const std::vector<engine::Vector3>& Knots() const { return _knots; }

  void Attach(engine::Transform* anchor);
  void Detach();

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  engine::LineRenderer* Line();
  void SetLineVisible(bool visible);
  void SetChainKinematic(bool kinematic);

  engine::Ref<engine::LineRenderer> _line;
  std::vector<engine::Ref<engine::Rigidbody>> _chain;
  engine::Ref<engine::Rigidbody> _tail;
  engine::Ref<engine::Transform> _anchor;
  bool _isAttached = false;
  std::vector<engine::Vector3> _knots;
  std::shared_ptr<ZorrelCore::EZTween::EZ> _ez;
};

}  // namespace ZorrelCommons::Runtime::Rope
