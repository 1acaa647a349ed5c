/*
 * Moves a single item through its life: dressed as a kind, hopped into place, thrown away, handed
 * back. The flights are tweens that go on after the call returns, so each holds a Ref and skips
 * its work once the item no longer resolves. Build has to come first, because Weight and Remove
 * both work through the kind it stores.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelStackable.h"

#include "Engine/Math/Quaternion.h"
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

ModelStackable::ModelStackable() { Publish("Visible", _visible); }

float ModelStackable::Weight() const {
  const StackableDefinition* definition = _definition.Get();
  return definition ? definition->weight : 0;
}

engine::Transform* ModelStackable::CachedTransform() {
  // Fetched on first use, and again if the cached reference has stopped resolving.
  if (engine::Transform* cached = _transform.Get()) return cached;
  _transform = Ref<engine::Transform>(transform());
  return _transform.Get();
}

void ModelStackable::Build(StackableDefinition* definition) {
  _definition = definition;
  CachedTransform()->SetLocalScale(Vector3::one);
  CachedTransform()->SetRotation(engine::Quaternion::identity);
  _visible.SetValue(true);
}

void ModelStackable::Init(engine::Transform* spawnPoint) {
  if (spawnPoint) CachedTransform()->SetPositionAndRotation(spawnPoint->position(), spawnPoint->rotation());
}

void ModelStackable::Init(const Vector3& from, const Vector3& to) {
  CachedTransform()->SetPosition(from);
  const Ref<ModelStackable> self(this);
  EZ::Spawn()->Tween(0.5f, [self, from, to](EZData d) {
    ModelStackable* item = self.Get();
    if (!item) return;
    item->CachedTransform()->SetLocalPosition(Helper::LerpParabolic(from, to, d.Linear, 2));
    item->CachedTransform()->SetLocalScale(Vector3::one * d.BackOut());
  });
}

void ModelStackable::TweenRemove(const Vector3& to, bool vibrate) {
  const Vector3 start = CachedTransform()->localPosition();
  const Ref<ModelStackable> self(this);
  EZ::Spawn()
      ->Tween(0.3f,
              [self, start, to](EZData d) {
                ModelStackable* item = self.Get();
                if (!item) return;
                item->CachedTransform()->SetLocalScale(Vector3::one * (1 - 0.5f * d.BackIn()));
                // Squaring the linear time makes the item leave slowly and speed up: at 0.5 of the
                // time the factor is only 0.25.
                item->CachedTransform()->SetLocalPosition(Helper::LerpParabolic(start, to, d.Linear * d.Linear, 1));
              })
      .Call([self, vibrate](EZData) {
        // The pulse does not depend on the item still being there; the return to the pool does.
        if (vibrate) StackingFx::LightPulse();
        if (ModelStackable* item = self.Get()) item->Remove();
      });
}

void ModelStackable::Remove() {
  // The kind does the pooling, so for an item that was never built this does nothing.
  if (StackableDefinition* definition = _definition.Get()) definition->Remove(this);
}

}  // namespace ZorrelCommons::Runtime::Stacking
