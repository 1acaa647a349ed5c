#pragma once
// ModelStackableBatch: a stationary store of one item kind laid out on a grid, last in first out.
// Owners fill it (Spawn, Push) and empty it (Pop) and set its Capacity; a carried pile standing in its
// pop zone loads one item per pass, one standing in its push zone unloads one per pass while the
// batch is below capacity. Amount counts an item from the moment its push starts, so a second push in
// the same frame takes the next cell. Nothing is stored.
//
// IsFull holds at or above capacity (an overfilled batch is full too), FillPercent is 0 without a
// capacity, and the grid counts at least one cell per row and one row per layer.
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {
class EZ;
}

namespace ZorrelCommons::Runtime::Stacking {

class ModelStack;
class ModelStackable;

class ModelStackableBatch : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  engine::Ref<StackableDefinition> definition;
  engine::Ref<engine::Transform> anchor;
  // Cell spacing along the grid's x, y (up) and z.
  engine::Vector3 size{1, 1, 1};
  // x: cells per row, y: rows per layer.
  engine::Vector2Int table{2, 2};
  engine::Ref<engine::Transform> pushPoint;
  engine::Ref<engine::Transform> popPoint;
  bool vibrateOnPush = false;

  template <class V>
  void Fields(V& v) {
    v("definition", definition);
    v("anchor", anchor);
    v("size", size);
    v("table", table);
    v("pushPoint", pushPoint);
    v("popPoint", popPoint);
    v("vibrateOnPush", vibrateOnPush);
  }

  ModelStackableBatch();
  ~ModelStackableBatch() override;

  void Push(ModelStackable* item, bool vibrate);
  // The last pushed item (its flight in finished first), or null when empty.
  ModelStackable* Pop();
  // A new item of `definition` at the point, pushed without a pulse.
  ModelStackable* Spawn(engine::Transform* spawnPoint);
  void Clear();
  engine::Vector3 GridPos(int i) const;

  int Count() const { return static_cast<int>(_content.size()); }
  ModelStackable* ItemAt(int i) const;

  ZorrelCore::MVVM::ObservableData<int>& Capacity() { return _capacity; }
  ZorrelCore::MVVM::ObservableData<int>& Amount() { return _amount; }
  ZorrelCore::MVVM::ObservableData<bool>& IsEmpty() { return _isEmpty; }
  ZorrelCore::MVVM::ObservableData<bool>& IsFull() { return _isFull; }
  ZorrelCore::MVVM::ObservableData<std::string>& Label() { return _label; }
  ZorrelCore::MVVM::ObservableData<int>& FreeSlots() { return _freeSlots; }
  ZorrelCore::MVVM::ObservableData<float>& FillPercent() { return _fillPercent; }
  ZorrelCore::MVVM::ObservableData<float>& TotalWeight() { return _totalWeight; }
  ZorrelCore::MVVM::ObservableChannel<>& Bounce() { return _bounce; }
  ZorrelCore::MVVM::ObservableChannel<ModelStack*>& ChannelStackPop() { return _channelStackPop; }
  ZorrelCore::MVVM::ObservableChannel<ModelStack*>& ChannelStackPush() { return _channelStackPush; }

  void Awake() override;
  void OnDestroy() override;

 private:
  struct Entry {
    engine::Ref<ModelStackable> item;
    std::shared_ptr<ZorrelCore::EZTween::EZ> flight;
  };

  engine::Transform* Anchor() const;
  void OnCount(const int&);
  void Refresh();
  void OnStackPop(ModelStack* const& pile);
  void OnStackPush(ModelStack* const& pile);

  std::vector<Entry> _content;
  ZorrelCore::MVVM::ObservableData<int> _capacity{0};
  ZorrelCore::MVVM::ObservableData<int> _amount{0};
  ZorrelCore::MVVM::ObservableData<bool> _isEmpty{false};
  ZorrelCore::MVVM::ObservableData<bool> _isFull{false};
  ZorrelCore::MVVM::ObservableData<std::string> _label{};
  ZorrelCore::MVVM::ObservableData<int> _freeSlots{0};
  ZorrelCore::MVVM::ObservableData<float> _fillPercent{0};
  ZorrelCore::MVVM::ObservableData<float> _totalWeight{0};
  ZorrelCore::MVVM::ObservableChannel<> _bounce;
  ZorrelCore::MVVM::ObservableChannel<ModelStack*> _channelStackPop;
  ZorrelCore::MVVM::ObservableChannel<ModelStack*> _channelStackPush;
};

}  // namespace ZorrelCommons::Runtime::Stacking
