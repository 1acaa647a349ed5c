/*
 * Keeps two counts apart: _amount is what the heap is worth, _stack holds the coins on show.
 * AppendItem raises the first and may add to the second, with a tween flying the coin into its
 * cell. Tick starts Collect, a task that empties the stack from the top and then reports and
 * clears the amount. Several such tasks can share one stack.
 */
#include "ZorrelCommons/Runtime/Looting/ModelLootableBatch.h"

#include <algorithm>

#include "Engine/Async/FrameWait.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Mathf.h"
#include "ZorrelCommons/Runtime/Looting/LooterComponent.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootable.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Looting {

using engine::Ref;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;
using ZorrelCore::EZTween::EZ;
using ZorrelCore::EZTween::EZData;
using ZorrelCore::Utils::Helper;

ModelLootableBatch::ModelLootableBatch() {
  Publish("Amount", _amount);
  Publish("Bounce", _bounce);
  Publish("Label", _label);
  _amount.AddListener(this, &ModelLootableBatch::OnAmount);
}

void ModelLootableBatch::OnAmount(const int& amount) {
  _label.SetValue(std::to_string(amount));
  _bounce.Invoke();
}

engine::Collider* ModelLootableBatch::Hitbox() {
  if (engine::Collider* hitbox = _hitbox.Get()) return hitbox;
  _hitbox = Ref<engine::Collider>(GetComponent<engine::Collider>());
  return _hitbox.Get();
}

// Fills a row of table.x cells along z, then table.y rows along x, then starts a higher layer,
// centred in x and z. With the default 2 by 4 table a layer holds 8 coins: i = 13 gives r = 6,
// which is row 2 of layer 1, so the offset is (0.3, 0.15, 0.6). A table side below 1 counts as 1,
// which avoids a division by zero.
Vector3 ModelLootableBatch::CellOffset(int i) const {
  const int x = std::max(table.x, 1);
  const int y = std::max(table.y, 1);
  const int r = i / x;
  return {(static_cast<float>(r % y) - static_cast<float>(y - 1) / 2) * size.x, static_cast<float>(r / y) * size.y,
          (static_cast<float>(i % x) - static_cast<float>(x - 1) / 2) * size.z};
}

void ModelLootableBatch::Append(engine::Transform* source, int n) {
  for (int i = 0; i < n; ++i) AppendItem(source);
}

void ModelLootableBatch::AppendItem(engine::Transform* source) {
  _amount.SetValue(_amount.Value() + 1);
  LootableDefinition* kind = definition.Get();
  // The amount is already raised here, so with maxAmount 100 the 99th coin is shown and the 100th
  // is only counted.
  if (_amount.Value() >= maxAmount || !kind) return;

  const engine::Transform* own = transform();
  // Count() is the index of the cell about to be filled, so it must be read before the coin joins
  // the stack.
  const Vector3 target = own->position() + own->rotation() * CellOffset(Count());
  const Vector3 start = (source ? source->position() : own->position()) + Vector3(0, 1, 0);
  const Vector3 r = engine::Random::insideUnitSphere();
  const Vector3 startAngles = r.magnitude() < 0.00001f ? Vector3::zero : r.normalized();
  const Vector3 targetAngles = own->eulerAngles() + Vector3(0, static_cast<float>(engine::Random::Range(-5, 5)), 0);

  ModelLootable* coin = kind->SpawnInactive();
  if (!coin) return;
  coin->transform()->SetLocalScale(Vector3::zero);
  _stack.emplace_back(coin);
  // The tween holds a Ref, not the pointer, because the coin may be gone before the 0.3 seconds
  // are over.
  const Ref<ModelLootable> ref(coin);
  EZ::Spawn()->Tween(0.3f, [ref, start, target, startAngles, targetAngles](EZData d) {
    ModelLootable* flying = ref.Get();
    if (!flying) return;
    engine::Transform* t = flying->transform();
    t->SetPosition(Helper::LerpParabolic(start, target, d.Linear, 1));
    t->SetEulerAngles(Vector3::SlerpUnclamped(startAngles, targetAngles, d.Linear));
    t->SetLocalScale(Vector3::one * engine::Mathf::Clamp01(d.Linear));
  });
}

void ModelLootableBatch::Tick(LooterComponent& looter) {
  // A heap that shows no coin (maxAmount 1 or less) still holds its Amount.
  if (Count() <= 0 && _amount.Value() <= 0) return;
  engine::Collider* hitbox = Hitbox();
  if (!hitbox || !hitbox->bounds().Contains(looter.CachedTransform()->position())) return;
  if (!looter.CanLoot()) return;
  Collect(Ref<ModelLootableBatch>(this), Ref<LooterComponent>(&looter)).Forget();
}

engine::Task<void> ModelLootableBatch::Collect(Ref<ModelLootableBatch> batch, Ref<LooterComponent> looter) {
  while (true) {
    // Both are looked up again after each wait, since either may be gone by then; the task then
    // ends without reporting.
    ModelLootableBatch* self = batch.Get();
    LooterComponent* collector = looter.Get();
    if (!self || !collector) co_return;
    if (self->_stack.empty()) break;
    const Ref<ModelLootable> coin = self->_stack.back();
    // Popped before the wait, so that another collection running on this heap takes the next coin
    // and not the same one.
    self->_stack.pop_back();
    if (ModelLootable* c = coin.Get()) c->Remove(collector->CachedTransform(), collector->vibrateOnLoot);
    co_await engine::NextFrame();
  }
  ModelLootableBatch* self = batch.Get();
  LooterComponent* collector = looter.Get();
  if (!self || !collector) co_return;
  collector->Loot(self->definition.Get(), self->_amount.Value());
  self->_amount.SetValue(0);
}

void ModelLootableBatch::OnEnable() { Locator::Filter<ModelLootableBatch>().Add(this); }

void ModelLootableBatch::OnDisable() { Locator::Filter<ModelLootableBatch>().Remove(this); }

void ModelLootableBatch::OnDestroy() {
  for (const Ref<ModelLootable>& coin : _stack)
    if (ModelLootable* c = coin.Get()) c->Remove(transform(), false);
  _stack.clear();
  _amount.SetValue(0);
}

}  // namespace ZorrelCommons::Runtime::Looting
