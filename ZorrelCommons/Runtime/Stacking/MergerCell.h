#pragma once
// MergerCell: one place of a merge station where an item lies. It joins the nearest merger above it
// while enabled. A cell whose item just merged away is kept for the merge's result (Reserved), so a
// drop cannot take it while the result is on its way.
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {
class EZ;
}

namespace ZorrelCommons::Runtime::Stacking {

class ModelStackable;
class ModelStackableMerger;

class MergerCell : public engine::Behaviour {
 public:
  ModelStackable* Content() const { return _content.Get(); }
  bool IsFree() const { return !_content.Get() && !_reserved; }
  bool Reserved() const { return _reserved; }
  void SetReserved(bool reserved) { _reserved = reserved; }
  ModelStackableMerger* Merger();

  // Takes the item and flies it in from where it is (0.3 s of real time).
  void Push(ModelStackable* item);
  // Finishes a running fly-in, then hands out the item and empties the cell.
  ModelStackable* Pop();

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<ModelStackableMerger> _merger;
  engine::Ref<ModelStackable> _content;
  std::shared_ptr<ZorrelCore::EZTween::EZ> _ez;
  bool _reserved = false;
};

}  // namespace ZorrelCommons::Runtime::Stacking
