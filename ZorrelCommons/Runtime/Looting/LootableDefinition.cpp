/*
 * Shows loot as pooled objects that fly along arcs, without touching any balance. Spawn throws a
 * pickup into the world and adds it to the locator's filter on landing; Remove takes it out again
 * and flies it to a target. Animate is a separate, purely visual path whose items never enter the
 * filter and go back to the pool by themselves. The tweens and the payment routine run on after
 * the call that started them, so they hold Refs and check them at each step.
 */
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"

#include <algorithm>
#include <chrono>

#include "Engine/Async/FrameWait.h"
#include "Engine/Async/Task.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "ZorrelCommons/Runtime/Looting/ModelLootable.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Looting {

using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using ZorrelCore::DependencyManagement::Locator;
using ZorrelCore::EZTween::EZ;
using ZorrelCore::EZTween::EZData;
using ZorrelCore::Pooling::PoolingExt;
using ZorrelCore::Utils::Helper;

namespace {

constexpr Vector3 kLift{0, 1, 0};

// Needs both the definition, which names the pool's template, and the instance; if either is gone
// nothing is returned.
void ReturnToPool(const Ref<LootableDefinition>& kind, const Ref<ModelLootable>& pickup) {
  LootableDefinition* definition = kind.Get();
  ModelLootable* instance = pickup.Get();
  if (definition && instance) PoolingExt::RemovePoolable(definition->lootTemplate.Get(), instance);
}

// One leg of a flying item: position on an arc, rotation and scale eased between two poses.
struct Leg {
  Vector3 fromPosition;
  Quaternion fromRotation;
  Vector3 toPosition;
  Quaternion toRotation;
  float fromScale;
  float toScale;

  // Position and rotation share the eased time, while scale follows the linear one.
  void Apply(Transform& transform, const EZData& d) const {
    const float eased = d.QuadOut();
    transform.SetPosition(Helper::LerpParabolic(fromPosition, toPosition, eased, 1));
    transform.SetRotation(Quaternion::SlerpUnclamped(fromRotation, toRotation, eased));
    transform.SetLocalScale(Vector3::one * engine::Mathf::Lerp(fromScale, toScale, d.Linear));
  }
};

// Parameters are taken by value because the routine goes on after Animate has returned.
engine::Task<void> AnimatePayment(Ref<LootableDefinition> kind, int amount, Ref<Transform> src, Ref<Transform> dest) {
  // Larger amounts show just this many items; the number on screen is not the amount paid.
  const int count = std::min(amount, LootableDefinition::MaxAnimatedItems);
  int delay = LootableDefinition::FirstItemDelayMs;
  for (int i = 0; i < count; ++i) {
    co_await engine::Delay(std::chrono::milliseconds(delay), engine::DelayType::Unscaled);
    // Each wait is a fifth shorter, in whole milliseconds: 100 is followed by 80, 64 and 52. Below
    // 5 the division gives 0, so the wait stops shrinking and does not reach 0.
    delay -= delay / 5;
    LootableDefinition* definition = kind.Get();
    if (!definition) co_return;
    definition->Animate(src.Get(), dest.Get());
  }
}

}  // namespace

// A reused instance may come back with scale 0 and a random rotation from its last flight, so both
// are reset here. Setting the position is left to the caller, and the pickup is not yet in the
// filter.
ModelLootable* LootableDefinition::SpawnInactive() {
  ModelLootable* pickup = PoolingExt::SpawnPoolable(lootTemplate.Get());
  if (!pickup) return nullptr;
  pickup->SetDefinition(this);
  Transform* transform = pickup->transform();
  transform->SetLocalScale(Vector3::one);
  transform->SetRotation(Quaternion::identity);
  return pickup;
}

void LootableDefinition::Spawn(const Vector3& from, const Vector3& to) {
  ModelLootable* pickup = SpawnInactive();
  if (!pickup) return;
  pickup->transform()->SetPosition(from);
  // Starts at zero size, so the pickup does not show at full size before the first tween step.
  pickup->transform()->SetLocalScale(Vector3::zero);
  Ref<ModelLootable> ref(pickup);
  EZ::Spawn()
      ->Tween(0.3f,
              [ref, from, to](EZData d) {
                ModelLootable* item = ref.Get();
                if (!item) return;
                item->transform()->SetPosition(Helper::LerpParabolic(from, to, d.Linear, 2));
                item->transform()->SetLocalScale(Vector3::one * d.BackOut());
              })
      .Call([ref](EZData) {
        // Added after the flight, so users of the filter do not find a pickup that is still in the
        // air.
        if (ModelLootable* item = ref.Get()) Locator::Filter<ModelLootable>().Add(item);
      });
}

void LootableDefinition::Remove(ModelLootable* pickup, Transform* target, bool vibrate) {
  if (!pickup || !pickup->CachedTransform()) return;
  // Taken out before the flight starts, so a pickup on its way to the target is no longer listed.
  Locator::Filter<ModelLootable>().Remove(pickup);
  const Vector3 start = pickup->CachedTransform()->position();
  Ref<ModelLootable> ref(pickup);
  Ref<Transform> destination(target);
  Ref<LootableDefinition> kind(this);
  EZ::Spawn()
      ->Tween(0.3f,
              [ref, destination, start](EZData d) {
                ModelLootable* item = ref.Get();
                Transform* to = destination.Get();
                if (!item || !to) return;
                // The target's position is read at every step, so the item follows a moving
                // target. If the target goes away the item stops where it is, but it is still
                // returned to the pool at the end.
                item->transform()->SetPosition(Helper::LerpParabolic(start, to->position() + kLift, d.Linear, 1));
                item->transform()->SetLocalScale(Vector3::one * engine::Mathf::Lerp(1, 0, d.Linear));
              })
      .Call([ref, kind, vibrate](EZData) {
        ReturnToPool(kind, ref);
        if (!vibrate) return;
        if (auto* vibration = Locator::Resolve<Vibration::ServiceVibration>()) vibration->Medium();
      });
}

// Returns at once; the items appear one after another over the following frames. An amount of 0 or
// less shows nothing.
void LootableDefinition::Animate(int amount, Transform* src, Transform* dest) {
  if (amount <= 0) return;
  AnimatePayment(Ref<LootableDefinition>(this), amount, Ref<Transform>(src), Ref<Transform>(dest)).Forget();
}

void LootableDefinition::Animate(Transform* from, Transform* to) {
  // The ends of a payment may be gone by the time a late item is due; it is simply not shown.
  if (!from || !to) return;
  ModelLootable* pickup = SpawnInactive();
  if (!pickup) return;

  const Vector3 fromPosition = from->position();
  const Vector3 toPosition = to->position();
  const Vector3 start = fromPosition + kLift;
  const Quaternion startRotation = engine::Random::rotation();
  const Vector3 r = engine::Random::insideUnitSphere();
  // The midpoint raised by 4, plus a random offset of length 2 x |r| squared: at most 2, and 0.5
  // for |r| = 0.5, which gathers the items near the centre. From (0, 0, 0) to (10, 0, 0) the point
  // before the offset is (5, 4, 0).
  const Vector3 middle = (fromPosition + toPosition) * 0.5f + Vector3(0, 4, 0) + r * (2 * r.magnitude());
  const Quaternion middleRotation = engine::Random::rotation();
  const Vector3 end = toPosition + kLift;
  const Quaternion endRotation = engine::Random::rotation();

  pickup->transform()->SetPositionAndRotation(start, startRotation);
  pickup->transform()->SetLocalScale(Vector3::zero);

  Ref<ModelLootable> ref(pickup);
  Ref<LootableDefinition> kind(this);
  // Both legs share the middle pose and scale 1 there, so the item passes from one to the other
  // without a jump. It grows from nothing on the first leg and shrinks to nothing on the second,
  // 0.3 s each.
  const Leg up{start, startRotation, middle, middleRotation, 0, 1};
  const Leg down{middle, middleRotation, end, endRotation, 1, 0};
  EZ::Spawn()
      ->Tween(0.3f,
              [ref, up](EZData d) {
                if (ModelLootable* item = ref.Get()) up.Apply(*item->transform(), d);
              })
      .Tween(0.3f,
             [ref, down](EZData d) {
               if (ModelLootable* item = ref.Get()) down.Apply(*item->transform(), d);
             })
      .Call([ref, kind](EZData) { ReturnToPool(kind, ref); });
}

}  // namespace ZorrelCommons::Runtime::Looting
