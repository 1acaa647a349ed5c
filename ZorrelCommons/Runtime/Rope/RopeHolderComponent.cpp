/*
 * Keeps rope references in a set, so attaching a rope twice leaves one entry and detaching one
 * that is not held changes nothing. Enabling and disabling only add or remove the holder in the
 * Locator's set; the ropes it holds stay recorded.
 */
#include "ZorrelCommons/Runtime/Rope/RopeHolderComponent.h"

#include "ZorrelCommons/Runtime/Rope/ModelJointRope.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Rope {

using ZorrelCore::DependencyManagement::Locator;

void RopeHolderComponent::Attach(ModelJointRope* rope) {
  if (rope) _attached.insert(engine::Ref<ModelJointRope>(rope));
}

void RopeHolderComponent::Detach(ModelJointRope* rope) {
  if (rope) _attached.erase(engine::Ref<ModelJointRope>(rope));
}

bool RopeHolderComponent::Holds(ModelJointRope* rope) const {
  return rope && _attached.contains(engine::Ref<ModelJointRope>(rope));
}

void RopeHolderComponent::OnEnable() { Locator::Filter<RopeHolderComponent>().Add(this); }

void RopeHolderComponent::OnDisable() { Locator::Filter<RopeHolderComponent>().Remove(this); }

}  // namespace ZorrelCommons::Runtime::Rope
