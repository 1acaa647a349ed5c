/*
 * Moves one arrow object per target after the frame's updates, choosing a goal position and
 * rotation by whether the camera sees the target and easing the arrow toward both. The quest queue
 * fills and empties the set through Add and Remove, and LateUpdate walks it with one pulse and one
 * easing factor shared by all arrows.
 */
#include "ZorrelCommons/Runtime/QuestQueue/ServiceQuestArrowMesh.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Math/Quaternion.h"
#include "ZorrelCommons/Runtime/Camera/ServiceCamera.h"
#include "ZorrelCommons/Runtime/QuestQueue/ArrowAnchor.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::QuestQueue {

using engine::Quaternion;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;

void ServiceQuestArrowMesh::Awake() { Locator::Single<IQuestArrowSystem>().Attach(this); }
void ServiceQuestArrowMesh::OnDestroy() { Locator::Single<IQuestArrowSystem>().Detach(this); }

void ServiceQuestArrowMesh::Add(const std::vector<engine::Ref<engine::Transform>>& targets) {
  _data.Add(arrowTemplate.Get(), targets, [](engine::Transform&) {});
}

void ServiceQuestArrowMesh::Remove(const std::vector<engine::Ref<engine::Transform>>& targets) {
  _data.Remove(arrowTemplate.Get(), targets);
}

void ServiceQuestArrowMesh::LateUpdate() {
  const ArrowAnchor* anchor = Locator::Resolve<ArrowAnchor>();
  auto* camera = Locator::Resolve<Camera::ServiceCamera>();
  if (!anchor || !camera) return;
  const Vector3 a = anchor->transform()->position();
  const float time = engine::Time::time();
  const float pulse = pulseAmplitude * std::sin(time * pulseFrequency);
  // The share of the remaining way covered this frame: a deltaTime of 0.02 at lerpForce 10 gives
  // 0.2. The clamp makes a long frame land on the goal instead of passing it.
  const float ease = std::clamp(engine::Time::deltaTime() * lerpForce, 0.0f, 1.0f);
  _data.Walk(arrowTemplate.Get(), [&](engine::Transform& target, engine::Transform& arrow) {
    const Vector3 p = target.position();
    Vector3 goal;
    // Starting from the present rotation makes the Slerp below a no-op when no heading is found.
    Quaternion goalRotation = arrow.rotation();
    if (camera->CantSee(p)) {
      const Vector3 d = p - a;
      float x = p.x;
      float z = p.z;
      const float length = d.magnitude();
      if (length > 0) {
        const float r = pulse + pointerDistance;
        // A target nearer than r gets the arrow at its own x and z, so the arrow does not
        // overshoot it. Otherwise the offset is scaled by the 3D length: d = (3, 4, 0) has length
        // 5, and r = 4 puts x at a.x + 2.4.
        if (!(r >= 0 && length <= r)) {
          x = a.x + r * d.x / length;
          z = a.z + r * d.z / length;
        }
      }
      goal = Vector3(x, verticalPointerOffset, z);
      // Straight up or down there is no heading to look along.
      if (d.x * d.x + d.z * d.z > 1e-12f) goalRotation = Quaternion::LookRotation(d, Vector3::up);
    } else {
      goal = Vector3(p.x, pulse + verticalTurningOffset, p.z);
      // The arrow looks down while its up vector circles in the horizontal plane, so the two stay
      // perpendicular. One turn takes 2π / turnSpeed, about 6.28 at speed 1.
      goalRotation = Quaternion::LookRotation(Vector3::down, Vector3(std::sin(time * turnSpeed), 0, std::cos(time * turnSpeed)));
    }
    arrow.SetPosition(Vector3::Lerp(arrow.position(), goal, ease));
    arrow.SetRotation(Quaternion::Slerp(arrow.rotation(), goalRotation, ease));
  });
}

}  // namespace ZorrelCommons::Runtime::QuestQueue
