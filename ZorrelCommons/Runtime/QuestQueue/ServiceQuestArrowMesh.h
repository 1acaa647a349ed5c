#pragma once
// ServiceQuestArrowMesh: a guide arrow object per target. Above a target the camera sees it hovers
// (pulse + verticalTurningOffset high) and spins about the vertical; for a target off screen it
// stands pointerDistance (+ pulse) from the player toward the target, at verticalPointerOffset, and
// points at it. Position and rotation ease toward their goal at lerpForce. Registered as the single
// IQuestArrowSystem while it lives; runs after the per-frame updates, only while an ArrowAnchor and
// the camera service are registered.
//
// A target straight above or below the player (or on it) gives no direction to point in: the arrow
// keeps the rotation it had.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/QuestQueue/IQuestArrowSystem.h"
#include "ZorrelCommons/Runtime/QuestQueue/QuestArrowSet.h"

namespace ZorrelCommons::Runtime::QuestQueue {

class ServiceQuestArrowMesh : public engine::Behaviour, public IQuestArrowSystem {
 public:
  engine::Ref<engine::Transform> arrowTemplate;
  float lerpForce = 10;
  float turnSpeed = 1;
  float verticalTurningOffset = 3;
  float verticalPointerOffset = 1;
  float pointerDistance = 3;
  float pulseFrequency = 1;
  float pulseAmplitude = 1;

  template <class V>
  void Fields(V& v) {
    v("arrowTemplate", arrowTemplate);
    v("lerpForce", lerpForce);
    v("turnSpeed", turnSpeed);
    v("verticalTurningOffset", verticalTurningOffset);
    v("verticalPointerOffset", verticalPointerOffset);
    v("pointerDistance", pointerDistance);
    v("pulseFrequency", pulseFrequency);
    v("pulseAmplitude", pulseAmplitude);
  }

  void Add(const std::vector<engine::Ref<engine::Transform>>& targets) override;
  void Remove(const std::vector<engine::Ref<engine::Transform>>& targets) override;
  const QuestArrowSet<engine::Transform>& Data() const { return _data; }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  QuestArrowSet<engine::Transform> _data;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue
