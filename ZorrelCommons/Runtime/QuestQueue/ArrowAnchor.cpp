/*
 * Attaches the anchor to the locator's ArrowAnchor slot on Awake and detaches the same object on
 * destruction, keeping the two calls paired.
 */
#include "ZorrelCommons/Runtime/QuestQueue/ArrowAnchor.h"

#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::QuestQueue {

using ZorrelCore::DependencyManagement::Locator;

void ArrowAnchor::Awake() { Locator::Single<ArrowAnchor>().Attach(this); }
void ArrowAnchor::OnDestroy() { Locator::Single<ArrowAnchor>().Detach(this); }

}  // namespace ZorrelCommons::Runtime::QuestQueue
