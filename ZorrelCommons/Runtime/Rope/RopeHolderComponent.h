#pragma once
// RopeHolderComponent: a place that can hold ropes, keeping which ropes it holds. In the world's set
// while enabled. It does not move the ropes itself; scenes call Attach and Detach.
#include <unordered_set>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace ZorrelCommons::Runtime::Rope {

class ModelJointRope;

class RopeHolderComponent : public engine::Behaviour {
 public:
  bool IsAttached() const { return !_attached.empty(); }
  void Attach(ModelJointRope* rope);
  void Detach(ModelJointRope* rope);
  bool Holds(ModelJointRope* rope) const;
  const std::unordered_set<engine::Ref<ModelJointRope>>& Attached() const { return _attached; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::unordered_set<engine::Ref<ModelJointRope>> _attached;
};

}  // namespace ZorrelCommons::Runtime::Rope
