/*
 * Keeps one line per target in a QuestArrowSet and redraws the lines each frame between the
 * player's anchor and the targets. Awake and OnDestroy attach and detach it as the arrow system,
 * through which the quest queue calls Add and Remove.
 */
#include "ZorrelCommons/Runtime/QuestQueue/ServiceQuestArrowLine.h"

#include "ZorrelCommons/Runtime/QuestQueue/ArrowAnchor.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::QuestQueue {

using ZorrelCore::DependencyManagement::Locator;

void ServiceQuestArrowLine::Awake() { Locator::Single<IQuestArrowSystem>().Attach(this); }
void ServiceQuestArrowLine::OnDestroy() { Locator::Single<IQuestArrowSystem>().Detach(this); }

void ServiceQuestArrowLine::Add(const std::vector<engine::Ref<engine::Transform>>& targets) {
  // The callback gives a line the two points, 0 and 1, that Update writes.
  _data.Add(arrowTemplate.Get(), targets, [](engine::LineRenderer& line) { line.SetPositionCount(2); });
}

void ServiceQuestArrowLine::Remove(const std::vector<engine::Ref<engine::Transform>>& targets) {
  _data.Remove(arrowTemplate.Get(), targets);
}

void ServiceQuestArrowLine::Update() {
  const ArrowAnchor* anchor = Locator::Resolve<ArrowAnchor>();
  if (!anchor) return;
  const engine::Vector3 a = anchor->transform()->position();
  _data.Walk(arrowTemplate.Get(), [&](engine::Transform& target, engine::LineRenderer& line) {
    const engine::Vector3 t = target.position() + engine::Vector3(0, 3, 0);
    // Both ends move in 3D before their height is replaced, so the flat gap is just under 1: with
    // the player at the origin and a target at (10, 0, 0), the line runs from x of about 0.96 to
    // about 9.04.
    const engine::Vector3 start = engine::Vector3::MoveTowards(a, t, 1);
    const engine::Vector3 end = engine::Vector3::MoveTowards(t, a, 1);
    line.SetPosition(0, engine::Vector3(start.x, vOffset, start.z));
    line.SetPosition(1, engine::Vector3(end.x, vOffset, end.z));
  });
}

}  // namespace ZorrelCommons::Runtime::QuestQueue
