#pragma once
// ModelStack: the carried pile, one vertical column of items that sways after `anchor`. Items join
// through a 0.3 s fly-in (Append) and are listed only when they land; until then their weight counts
// as pending, so CanAccept and IsFull stay honest while items are in the air. Removal takes the
// lowest match, and the smoothed positions stay with list indices, so the items above glide down.
//
// Each frame (unless hidden) the pile offers itself to every enabled StackInteractor, at most once per
// `cooldown` of real time; a zone that holds it lets its model move one item. After the updates the
// items follow the anchor, higher ones more slowly.
//
// A pile never lists more than MaxItems: beyond that it accepts nothing. Items still flying in when
// the pile is disabled land at once, so none is lost.
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionChannel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {
class EZ;
}

namespace ZorrelCommons::Runtime::Stacking {

class ModelStackable;
class StackableDefinition;

class ModelStack : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  static constexpr int MaxItems = 300;
  using Items = std::vector<engine::Ref<ModelStackable>>;
  using Kinds = std::span<const engine::Ref<StackableDefinition>>;

  engine::Ref<engine::Transform> anchor;
  float lerpForce = 30;
  // Seconds of real time between two interaction passes.
  float cooldown = 0.1f;
  bool vibrate = false;
  Progression::ProgressionChannel<int> channelCapacity;

  template <class V>
  void Fields(V& v) {
    v("anchor", anchor);
    v("lerpForce", lerpForce);
    v("cooldown", cooldown);
    v("vibrate", vibrate);
    v("channelCapacity", channelCapacity);
  }

  ModelStack();
  ~ModelStack() override;

  const Items& Stack() const { return _stack; }
  int Count() const { return static_cast<int>(_stack.size()); }
  int Capacity() const { return channelCapacity.Level(); }
  float TotalWeight() const;
  float PendingWeight() const { return _pendingWeight; }
  int InFlight() const { return static_cast<int>(_flights.size()); }
  bool Full() const { return TotalWeight() >= static_cast<float>(Capacity()); }
  bool Empty() const { return TotalWeight() <= 0; }
  bool Hidden() const { return _hidden; }
  // A pile under one unit of weight takes anything; otherwise the item must fit the capacity.
  bool CanAccept(const StackableDefinition* kind) const;

  // The fly-in of an item the caller has already taken from elsewhere.
  void Append(ModelStackable* item);
  bool TryExtract(const StackableDefinition* kind, ModelStackable*& item);
  bool TryExtractAny(Kinds kinds, ModelStackable*& item);
  ModelStackable* ExtractAny(Kinds kinds);
  bool ContainsAny(Kinds kinds) const;
  int CountAny(Kinds kinds) const;
  ModelStackable* Peek() const;
  engine::Vector3 TopPoint(float extraHeight) const;
  void SetHidden(bool hidden);

  ZorrelCore::MVVM::ObservableData<bool>& IsHolding() { return _isHolding; }
  ZorrelCore::MVVM::ObservableData<bool>& IsFull() { return _isFull; }
  engine::Event<const Items&>& OnUpdate() { return _onUpdate; }
  // The smoothed position of list index i.
  const engine::Vector3& SmoothedPosition(int i) const { return _items[static_cast<size_t>(i)]; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void LateUpdate() override;

 private:
  struct Flight {
    std::shared_ptr<ZorrelCore::EZTween::EZ> ez;
    engine::Ref<ModelStackable> item;
  };

  engine::Transform* Anchor() const;
  float ListedHeight() const;
  void Land(const engine::Ref<ModelStackable>& item, float weight);
  ModelStackable* ExtractAt(size_t index);
  template <class Match>
  ModelStackable* ExtractFirst(Match match);

  Items _stack;
  std::array<engine::Vector3, MaxItems> _items{};
  std::vector<Flight> _flights;
  float _pendingWeight = 0;
  double _readyTime = 0;
  bool _hidden = false;
  ZorrelCore::MVVM::ObservableData<bool> _isHolding{false};
  ZorrelCore::MVVM::ObservableData<bool> _isFull{false};
  engine::Event<const Items&> _onUpdate;
};

}  // namespace ZorrelCommons::Runtime::Stacking
