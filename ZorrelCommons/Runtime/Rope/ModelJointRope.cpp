/*
 * Builds a row of spring-joined bodies, pins its far end to an anchor each frame and samples a
 * spline through them into the line renderer. Start fills the chain and the tail that the other
 * methods work on. LateUpdate follows _anchor, which Attach points at a given transform and Detach
 * points back at the rope's own. Both share one tween sequence and clear it before going on, so a
 * pull-back cannot outlive a new Attach.
 */
#include "ZorrelCommons/Runtime/Rope/ModelJointRope.h"

#include <algorithm>
#include <array>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Physics/SpringJoint.h"
#include "Engine/Rendering/Spline.h"

namespace ZorrelCommons::Runtime::Rope {

using ZorrelCore::EZTween::EZ;
using ZorrelCore::EZTween::EZData;

// Looked up on first use and again whenever the cached reference reads null. The result is null if
// the object has no line renderer, so callers check it.
engine::LineRenderer* ModelJointRope::Line() {
  if (engine::LineRenderer* line = _line.Get()) return line;
  _line = engine::Ref<engine::LineRenderer>(GetComponent<engine::LineRenderer>());
  return _line.Get();
}

void ModelJointRope::SetLineVisible(bool visible) {
  if (engine::LineRenderer* line = Line()) line->SetEnabled(visible);
}

// The tail is not in _chain, so it stays kinematic whichever way this is called.
void ModelJointRope::SetChainKinematic(bool kinematic) {
  for (const auto& segment : _chain)
    if (engine::Rigidbody* body = segment.Get()) body->SetIsKinematic(kinematic);
}

void ModelJointRope::Start() {
  engine::Rigidbody* previous = GetComponent<engine::Rigidbody>();
  const engine::Vector3 origin = transform()->position();
  // All segments start at one point. With an amount of 0 nothing is built, _tail stays empty and
  // LateUpdate returns early.
  for (int i = 0; i < amount; ++i) {
    engine::GameObject* go = engine::GameObject::Create(gameObject()->name() + " segment " + std::to_string(i));
    go->SetLayer(gameObject()->layer());
    go->transform()->SetPosition(origin);
    // The body first: the joint would otherwise add one with default settings.
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetMass(SegmentMass);
    body->SetDrag(SegmentDrag);
    body->SetAngularDrag(SegmentDrag);
    body->SetSolverIterations(SegmentIterations);
    body->SetSolverVelocityIterations(SegmentIterations);
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    go->AddComponent<engine::SphereCollider>()->SetRadius(SegmentRadius);
    auto* joint = go->AddComponent<engine::SpringJoint>();
    joint->SetConnectedBody(previous);
    joint->SetSpring(Spring);
    joint->SetDamper(Damper);
    _chain.emplace_back(body);
    previous = body;
  }
  // With an amount of 4, segments 0 to 2 stay in _chain and segment 3 becomes the tail.
  if (!_chain.empty()) {
    _tail = _chain.back();
    _chain.pop_back();
    _tail->SetIsKinematic(true);
    _tail->AddForce(engine::Vector3::forward);
  }
  _anchor = engine::Ref<engine::Transform>(transform());
  SetLineVisible(false);
}

void ModelJointRope::LateUpdate() {
  engine::Rigidbody* tail = _tail.Get();
  if (!tail) return;
  // An anchor that was destroyed reads as none: the tail goes home.
  engine::Transform* anchor = _anchor.Get();
  tail->transform()->SetPosition((anchor ? anchor : transform())->position());

  _knots.clear();
  _knots.push_back(tail->transform()->position());
  for (auto it = _chain.rbegin(); it != _chain.rend(); ++it)
    if (engine::Rigidbody* body = it->Get()) _knots.push_back(body->transform()->position());
  // Four segments give five knots: tail, 2, 1, 0 and this object.
  _knots.push_back(transform()->position());

  const engine::Spline spline = engine::Spline::FromPoints(_knots);
  std::array<engine::Vector3, LinePoints> points;
  for (int i = 0; i < LinePoints; ++i)
    points[static_cast<size_t>(i)] = spline.EvaluatePosition(static_cast<float>(i) / (LinePoints - 1));
  if (engine::LineRenderer* line = Line()) line->SetPositions(points);
}

void ModelJointRope::Attach(engine::Transform* anchor) {
  // A pull-back still running would detach the rope again when it ends.
  if (_ez) _ez->Clear();
  SetChainKinematic(false);
  _isAttached = true;
  SetLineVisible(true);
  _anchor = engine::Ref<engine::Transform>(anchor);
}

void ModelJointRope::Detach() {
  // Kinematic first, so the springs do not fight the positions the tween writes.
  SetChainKinematic(true);
  // The tail goes home at the next LateUpdate, while the tween eases in the other segments.
  _anchor = engine::Ref<engine::Transform>(transform());
  _isAttached = false;

  if (!_ez) _ez = EZ::Spawn();
  _ez->Clear();
  const engine::Ref<ModelJointRope> self(this);
  _ez->Tween(PullBackDuration, [self](EZData d) {
        ModelJointRope* rope = self.Get();
        if (!rope) return;
        const engine::Vector3 home = rope->transform()->position();
        const float t = std::clamp(d.QuadIn(), 0.0f, 1.0f);
        for (const auto& segment : rope->_chain) {
          engine::Rigidbody* body = segment.Get();
          if (!body) continue;
          engine::Transform* st = body->transform();
          // Each step starts from the current position, so the pulls compound: t of 0.1 and then
          // 0.2 leaves 0.9 * 0.8 = 0.72 of the distance, and t of 1 lands exactly home.
          st->SetPosition(engine::Vector3::Lerp(st->position(), home, t));
        }
      })
      .Call([self](EZData) {
        ModelJointRope* rope = self.Get();
        if (!rope) return;
        rope->_anchor = engine::Ref<engine::Transform>(rope->transform());
        rope->_isAttached = false;
        // Hidden only at the end, so the pull-back itself can be seen.
        rope->SetLineVisible(false);
      });
}

void ModelJointRope::OnDestroy() {
  if (_ez) _ez->Clear();
}

}  // namespace ZorrelCommons::Runtime::Rope
