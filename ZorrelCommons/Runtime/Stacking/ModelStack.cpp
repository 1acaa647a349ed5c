/*
 * Moves items through three stages: Append puts one in the air, Land lists it, and the extract
 * methods hand it back to the caller. An item in the air is represented by an entry in `_flights`
 * and its share of `_pendingWeight`, a listed one by its place in `_stack`. `_items` runs parallel
 * to `_stack` and holds the smoothed positions, which LateUpdate pulls towards the anchor. Update
 * offers the pile to the interactors, and disabling or destroying it settles the open flights.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelStack.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"
#include "ZorrelCommons/Runtime/Stacking/StackInteractor.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"
#include "ZorrelCommons/Runtime/Stacking/StackingFx.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Stacking {

using engine::Quaternion;
using engine::Ref;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;
using ZorrelCore::EZTween::EZ;
using ZorrelCore::EZTween::EZData;
using ZorrelCore::Utils::Helper;

namespace {
// A null kind matches nothing, not even an unset entry in the list.
bool InKinds(ModelStack::Kinds kinds, const StackableDefinition* kind) {
  return kind && std::any_of(kinds.begin(), kinds.end(), [kind](const Ref<StackableDefinition>& k) { return k.Get() == kind; });
}
}  // namespace

ModelStack::ModelStack() {
  Publish("IsHolding", _isHolding);
  Publish("IsFull", _isFull);
}

ModelStack::~ModelStack() = default;

engine::Transform* ModelStack::Anchor() const {
  if (engine::Transform* a = anchor.Get()) return a;
  return transform();
}

float ModelStack::TotalWeight() const {
  float total = _pendingWeight;
  for (const Ref<ModelStackable>& item : _stack)
    if (const ModelStackable* listed = item.Get()) total += listed->Weight();
  return total;
}

// Counts listed items only, so several items in the air at once aim at the same height until one
// lands.
float ModelStack::ListedHeight() const {
  float height = 0;
  for (const Ref<ModelStackable>& item : _stack)
    if (const ModelStackable* listed = item.Get()) height += listed->height;
  return height;
}

bool ModelStack::CanAccept(const StackableDefinition* kind) const {
  if (!kind) return false;
  // Items in the air count too, otherwise several accepted together could push the list past the
  // limit on landing.
  if (Count() + InFlight() >= MaxItems) return false;
  const float total = TotalWeight();
  // With capacity 10 and a total of 8, weight 2 fits (10) and weight 3 does not (11). With a total
  // of 0, even weight 50 is taken, so an item heavier than the capacity can still be carried
  // alone.
  if (total < 1) return true;
  return total + kind->weight <= static_cast<float>(Capacity());
}

Vector3 ModelStack::TopPoint(float extraHeight) const {
  const engine::Transform* a = Anchor();
  return a->position() + a->up() * (extraHeight + ListedHeight());
}

void ModelStack::Append(ModelStackable* item) {
  if (!item) return;
  engine::Transform* t = item->CachedTransform();
  const Vector3 startPosition = t->position();
  const Quaternion startRotation = t->rotation();
  // The weight is captured here so that Land subtracts the same amount that is added now, even if
  // the item has gone by then.
  const float weight = item->Weight();
  _pendingWeight += weight;

  const Ref<ModelStack> self(this);
  const Ref<ModelStackable> ref(item);
  auto ez = EZ::Spawn();
  ez->Tween(0.3f,
            [self, ref, startPosition, startRotation](EZData d) {
              ModelStack* pile = self.Get();
              ModelStackable* flying = ref.Get();
              if (!pile || !flying) return;
              // The squared time makes the flight start slowly: halfway through, the item has
              // covered a quarter of the way. The target is recomputed on each step because the
              // pile moves and grows meanwhile.
              const float t2 = d.Linear * d.Linear;
              engine::Transform* ft = flying->CachedTransform();
              ft->SetPosition(Helper::LerpParabolic(startPosition, pile->TopPoint(flying->height), t2, 2));
              ft->SetRotation(Quaternion::Lerp(startRotation, pile->Anchor()->rotation(), d.Linear));
              ft->SetLocalScale(Vector3::one * d.BackOut());
            })
      .Call([self, ref, weight](EZData) {
        // If the pile is gone by the end of the flight, the item has no owner left and removes
        // itself.
        if (ModelStack* pile = self.Get()) pile->Land(ref, weight);
        else if (ModelStackable* orphan = ref.Get()) orphan->Remove();
      });
  _flights.push_back({ez, ref});
}

void ModelStack::Land(const Ref<ModelStackable>& item, float weight) {
  // The clamp keeps float rounding from leaving a slightly negative pending weight.
  _pendingWeight = std::max(0.0f, _pendingWeight - weight);
  std::erase_if(_flights, [&item](const Flight& f) { return f.item == item; });
  ModelStackable* landed = item.Get();
  // The pending weight and the flight entry are released first, so an item that died in the air
  // does not block capacity.
  if (!landed) return;
  // Append does not check the limit itself, so this check keeps the write to `_items` inside the
  // array.
  if (Count() >= MaxItems) {
    engine::Debug::LogWarning("ModelStack: the pile already holds " + std::to_string(MaxItems) + " items; the item goes back to its pool", this);
    landed->Remove();
    return;
  }
  // Must run before push_back: the old size is the new item's index, and TopPoint must not count
  // the item's height twice. Over three items of height 0.5, a fourth starts at 2.0, where its
  // flight ended, and LateUpdate lowers it to 1.5.
  _items[_stack.size()] = TopPoint(landed->height);
  _stack.push_back(item);
  _onUpdate.Invoke(_stack);
  _isFull.SetValue(Full());
  if (vibrate) StackingFx::LightPulse();
}

// The index must be below the list size. `_items` is deliberately not shifted, so each item above
// takes over the position one slot lower and glides from there.
ModelStackable* ModelStack::ExtractAt(size_t index) {
  ModelStackable* item = _stack[index].Get();
  _stack.erase(_stack.begin() + static_cast<std::ptrdiff_t>(index));
  _onUpdate.Invoke(_stack);
  _isFull.SetValue(false);
  return item;
}

template <class Match>
ModelStackable* ModelStack::ExtractFirst(Match match) {
  for (size_t i = 0; i < _stack.size(); ++i) {
    ModelStackable* item = _stack[i].Get();
    // Returns right after the erase, because the loop's indices no longer fit the shortened list.
    // Dead references are passed over.
    if (item && match(item->Definition())) return ExtractAt(i);
  }
  return nullptr;
}

bool ModelStack::TryExtract(const StackableDefinition* kind, ModelStackable*& item) {
  // The out parameter is overwritten in every case; it is null when nothing matched.
  item = kind ? ExtractFirst([kind](const StackableDefinition* k) { return k == kind; }) : nullptr;
  return item != nullptr;
}

bool ModelStack::TryExtractAny(Kinds kinds, ModelStackable*& item) {
  item = ExtractFirst([kinds](const StackableDefinition* k) { return InKinds(kinds, k); });
  return item != nullptr;
}

ModelStackable* ModelStack::ExtractAny(Kinds kinds) {
  ModelStackable* item = nullptr;
  TryExtractAny(kinds, item);
  return item;
}

bool ModelStack::ContainsAny(Kinds kinds) const { return CountAny(kinds) > 0; }

int ModelStack::CountAny(Kinds kinds) const {
  return static_cast<int>(std::count_if(_stack.begin(), _stack.end(), [kinds](const Ref<ModelStackable>& item) {
    const ModelStackable* listed = item.Get();
    return listed && InKinds(kinds, listed->Definition());
  }));
}

ModelStackable* ModelStack::Peek() const { return _stack.empty() ? nullptr : _stack.back().Get(); }

void ModelStack::SetHidden(bool hidden) {
  _hidden = hidden;
  // Set to false when showing as well; the next Update restores it from the count.
  _isHolding.SetValue(false);
  for (const Ref<ModelStackable>& item : _stack)
    if (ModelStackable* listed = item.Get()) listed->Visible().SetValue(!hidden);
}

void ModelStack::OnEnable() { Locator::Filter<ModelStack>().Add(this); }

void ModelStack::OnDisable() {
  Locator::Filter<ModelStack>().Remove(this);
  // Land what is still in the air, so nothing stays counted as pending or floats ownerless.
  const std::vector<Flight> flights = _flights;
  // Forward runs the closing call, and Land then erases from `_flights`, so the loop must walk a
  // copy.
  for (const Flight& flight : flights)
    if (flight.ez) flight.ez->Forward();
}

void ModelStack::OnDestroy() {
  // Flights started while disabled: their items go back to the pool.
  const std::vector<Flight> flights = std::move(_flights);
  _flights.clear();
  for (const Flight& flight : flights) {
    // The flight is cleared rather than finished, since landing would list the item in a pile that
    // is going away.
    if (flight.ez) flight.ez->Clear();
    if (ModelStackable* item = flight.item.Get()) item->Remove();
  }
  _pendingWeight = 0;
}

void ModelStack::Update() {
  if (_hidden) return;
  _isHolding.SetValue(Count() > 0);
  const double now = engine::Time::realtimeSinceStartup();
  if (now < _readyTime) return;
  // Counted from now, not from the last due time, so a long frame is followed by one pass and not
  // by a burst of missed ones.
  _readyTime = now + static_cast<double>(cooldown);
  for (StackInteractor* zone : Locator::Filter<StackInteractor>()) zone->Interact(this);
}

void ModelStack::LateUpdate() {
  if (_hidden) return;
  const engine::Transform* a = Anchor();
  const Vector3 p = a->position();
  const Vector3 up = a->up();
  const Quaternion r = a->rotation();
  const float dt = engine::Time::deltaTime();
  float below = 0;
  for (size_t i = 0; i < _stack.size(); ++i) {
    ModelStackable* item = _stack[i].Get();
    // A dead entry adds no height, so the items above close the gap.
    if (!item) continue;
    const float h = item->height;
    const float depth = below + h;
    // A weightless, heightless bottom item would divide by zero: it snaps, unless time stands still.
    const float t = depth > 0 ? engine::Mathf::Clamp01(dt * lerpForce / std::sqrt(depth)) : (dt > 0 ? 1.0f : 0.0f);
    // The step shrinks with the square root of the depth, which makes the column sway. With dt
    // 0.02 and lerpForce 30, an item at depth 1 covers 0.6 of its remaining distance and one at
    // depth 4 covers 0.3; the clamp stops low items from overshooting.
    _items[i] += (p + up * below - _items[i]) * t;
    item->CachedTransform()->SetPositionAndRotation(_items[i], r);
    below += h;
  }
}

}  // namespace ZorrelCommons::Runtime::Stacking
