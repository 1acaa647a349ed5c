/*
 * Keeps items in a list whose index is also their grid cell, and derives the published values from
 * the count and the capacity. Push and Pop change the list first and then set Amount, whose
 * listener runs Refresh. The two pile channels are the way in and out for carried piles: each
 * signal moves at most one item. Every entry keeps its flight beside the item, so that Pop can
 * finish it and OnDestroy can clear it.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelStackableBatch.h"

#include <algorithm>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Quaternion.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"
#include "ZorrelCommons/Runtime/Stacking/StackingFx.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Stacking {

using engine::Ref;
using engine::Vector3;
using ZorrelCore::EZTween::EZ;
using ZorrelCore::EZTween::EZData;
using ZorrelCore::Utils::Helper;

ModelStackableBatch::ModelStackableBatch() {
  Publish("Capacity", _capacity);
  Publish("Amount", _amount);
  Publish("IsEmpty", _isEmpty);
  Publish("IsFull", _isFull);
  Publish("Label", _label);
  Publish("FreeSlots", _freeSlots);
  Publish("FillPercent", _fillPercent);
  Publish("TotalWeight", _totalWeight);
  Publish("Bounce", _bounce);
  Publish("ChannelStackPop", _channelStackPop);
  Publish("ChannelStackPush", _channelStackPush);
  // Amount and Capacity share one listener, since the label, the flags, the free slots and the
  // percentage depend on both.
  _amount.AddListener(this, &ModelStackableBatch::OnCount);
  _capacity.AddListener(this, &ModelStackableBatch::OnCount);
  _channelStackPop.AddListener(this, &ModelStackableBatch::OnStackPop);
  _channelStackPush.AddListener(this, &ModelStackableBatch::OnStackPush);
}

ModelStackableBatch::~ModelStackableBatch() = default;

void ModelStackableBatch::Awake() {
  if (table.x < 1 || table.y < 1) {
    engine::Debug::LogWarning("ModelStackableBatch: field 'table' needs at least 1 along x and y; taken as 1", this);
    table.x = std::max(table.x, 1);
    table.y = std::max(table.y, 1);
  }
}

engine::Transform* ModelStackableBatch::Anchor() const {
  if (engine::Transform* a = anchor.Get()) return a;
  return transform();
}

// Cells fill along z first, then x, then up, and each layer is centred on the anchor. With table 2
// by 2 and size 1, index 5 is row 2: row % 2 = 0 gives x = -0.5, row / 2 = 1 gives y = 1, and 5 %
// 2 = 1 gives z = 0.5.
Vector3 ModelStackableBatch::GridPos(int i) const {
  const int x = std::max(table.x, 1);
  const int y = std::max(table.y, 1);
  const int row = i / x;
  return {size.x * (static_cast<float>(row % y) - static_cast<float>(y - 1) * 0.5f),
          size.y * static_cast<float>(row / y),
          size.z * (static_cast<float>(i % x) - static_cast<float>(x - 1) * 0.5f)};
}

ModelStackable* ModelStackableBatch::ItemAt(int i) const {
  if (i < 0 || i >= Count()) return nullptr;
  return _content[static_cast<size_t>(i)].item.Get();
}

// Capacity is not checked here, so a caller that must respect it has to look first, as OnStackPush
// does.
void ModelStackableBatch::Push(ModelStackable* item, bool vibrate) {
  if (!item) return;
  engine::Transform* t = item->CachedTransform();
  const Vector3 startPosition = t->position();
  const Vector3 startAngles = t->eulerAngles();
  const engine::Transform* a = Anchor();
  // Amount does not count this item yet, so it is the index of the next free cell. Read after the
  // SetValue below, it would point one cell too far.
  const Vector3 target = a->position() + a->rotation() * GridPos(_amount.Value());
  const Vector3 targetAngles = a->eulerAngles() + Vector3(0, static_cast<float>(engine::Random::Range(-5, 5)), 0);

  const Ref<ModelStackable> ref(item);
  auto flight = EZ::Spawn();
  // Stored before Amount is set, because the new amount is the size of this list.
  _content.push_back({ref, flight});
  _amount.SetValue(Count());
  flight
      ->Tween(0.3f,
              [ref, startPosition, startAngles, target, targetAngles](EZData d) {
                ModelStackable* flying = ref.Get();
                if (!flying) return;
                const float t2 = d.Linear * d.Linear;
                flying->CachedTransform()->SetPosition(Helper::LerpParabolic(startPosition, target, t2, 1));
                flying->CachedTransform()->SetEulerAngles(Vector3::LerpUnclamped(startAngles, targetAngles, std::min(t2, 1.0f)));
              })
      .Call([vibrate](EZData) {
        if (vibrate) StackingFx::LightPulse();
      });
}

// Can return null from a batch that is not empty, when the entry's item no longer exists; the
// entry is removed all the same.
ModelStackable* ModelStackableBatch::Pop() {
  if (_content.empty()) return nullptr;
  Entry entry = std::move(_content.back());
  _content.pop_back();
  _amount.SetValue(Count());
  // The item leaves from its cell, not from wherever its push flight had got to.
  if (entry.flight && entry.flight->isRunning()) entry.flight->Forward();
  return entry.item.Get();
}

ModelStackable* ModelStackableBatch::Spawn(engine::Transform* spawnPoint) {
  StackableDefinition* kind = definition.Get();
  if (!kind) return nullptr;
  ModelStackable* item = kind->Spawn();
  if (!item) return nullptr;
  item->Init(spawnPoint);
  Push(item, false);
  return item;
}

void ModelStackableBatch::Clear() {
  // Each Pop drops an entry even if its item is gone, so the loop comes to an end.
  while (!_content.empty())
    if (ModelStackable* item = Pop()) item->Remove();
}

void ModelStackableBatch::OnCount(const int&) { Refresh(); }

void ModelStackableBatch::Refresh() {
  const int amount = _amount.Value();
  const int capacity = _capacity.Value();
  _isEmpty.SetValue(amount <= 0);
  _isFull.SetValue(amount >= capacity);
  _label.SetValue(std::to_string(amount) + "/" + std::to_string(capacity));
  // Goes negative when overfilled: 5 items at capacity 4 give -1 free slots and a fill of 1.25.
  _freeSlots.SetValue(capacity - amount);
  _fillPercent.SetValue(capacity > 0 ? static_cast<float>(amount) / static_cast<float>(capacity) : 0.0f);
  const StackableDefinition* kind = definition.Get();
  _totalWeight.SetValue(kind ? kind->weight * static_cast<float>(amount) : 0.0f);
  // Fired last, so its listeners find the values above up to date. A change of capacity fires it
  // as well.
  _bounce.Invoke();
}

void ModelStackableBatch::OnStackPop(ModelStack* const& pile) {
  // The pile is asked before Pop, so an item does not leave its cell for a pile that refuses it.
  if (!pile || _amount.Value() <= 0 || !pile->CanAccept(definition.Get())) return;
  if (ModelStackable* item = Pop()) pile->Append(item);
}

void ModelStackableBatch::OnStackPush(ModelStack* const& pile) {
  // Room is checked before the extraction, so the pile does not lose an item that has no cell
  // here.
  if (!pile || _amount.Value() >= _capacity.Value()) return;
  ModelStackable* item = nullptr;
  if (pile->TryExtract(definition.Get(), item)) Push(item, vibrateOnPush && pile->vibrate);
}

void ModelStackableBatch::OnDestroy() {
  if (!definition.Get()) return;
  for (Entry& entry : _content) {
    // The flight is cleared before the item goes back, so it does not go on steering an item in
    // the pool. Walking the entries directly, instead of calling Clear, leaves Amount alone and
    // notifies no listener during teardown.
    if (entry.flight) entry.flight->Clear();
    if (ModelStackable* item = entry.item.Get()) item->Remove();
  }
  _content.clear();
}

}  // namespace ZorrelCommons::Runtime::Stacking
