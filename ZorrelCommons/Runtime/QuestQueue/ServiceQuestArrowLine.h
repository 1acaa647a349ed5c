#pragma once
// ServiceQuestArrowLine: guide arrows drawn as straight two-point lines at height vOffset, from a
// unit in front of the player (ArrowAnchor) to a unit short of a point 3 above each target. Registered
// as the single IQuestArrowSystem while it lives. Lines move only while an anchor is registered.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Renderer.h"
#include "ZorrelCommons/Runtime/QuestQueue/IQuestArrowSystem.h"
#include "ZorrelCommons/Runtime/QuestQueue/QuestArrowSet.h"

namespace ZorrelCommons::Runtime::QuestQueue {

class ServiceQuestArrowLine : public engine::Behaviour, public IQuestArrowSystem {
 public:
  engine::Ref<engine::LineRenderer> arrowTemplate;
  float vOffset = 1;

  template <class V>
  void Fields(V& v) {
    v("arrowTemplate", arrowTemplate);
    v("vOffset", vOffset);
  }

  void Add(const std::vector<engine::Ref<engine::Transform>>& targets) override;
  void Remove(const std::vector<engine::Ref<engine::Transform>>& targets) override;
  const QuestArrowSet<engine::LineRenderer>& Data() const { return _data; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  QuestArrowSet<engine::LineRenderer> _data;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue
