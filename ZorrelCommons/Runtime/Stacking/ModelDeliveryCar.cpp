/*
 * Turns the building's level into a looping truck animation. OnLevel ends the old cycle, puts the
 * car, the gate, the truck and the producer in the closed state, and above level 0 lets Build
 * queue a new cycle. The queued steps hold a Ref to the car object and test it, since the sequence
 * may run after this call has long returned.
 */
#include "ZorrelCommons/Runtime/Stacking/ModelDeliveryCar.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"

namespace ZorrelCommons::Runtime::Stacking {

using engine::Ref;
using ZorrelCore::EZTween::EZ;
using ZorrelCore::EZTween::EZData;

ModelDeliveryCar::ModelDeliveryCar() {
  Publish("TruckOpen", _truckOpen);
  Publish("GateOpen", _gateOpen);
}

ModelDeliveryCar::~ModelDeliveryCar() = default;

void ModelDeliveryCar::Awake() {
  if (auto* level = NodeLevel()) level->AddListener(this, &ModelDeliveryCar::OnLevel);
}

void ModelDeliveryCar::OnDestroy() {
  if (auto* level = NodeLevel()) level->RemoveListener(this, &ModelDeliveryCar::OnLevel);
  if (_sequence && _sequence->isRunning()) _sequence->Forward();
}

void ModelDeliveryCar::OnLevel(const int& level) {
  // A parent's unlock check re-notifies the level unchanged; the cycle goes on through that.
  if (_hasLevel && level == _level) return;
  // `_level` starts at 0, so without this flag a first notification of level 0 would look
  // unchanged and skip the reset below.
  _hasLevel = true;
  _level = level;
  // The jump must come before the resets, because the replayed steps write the same gate, truck,
  // mute and position values.
  if (_sequence && _sequence->isRunning()) _sequence->Forward();
  // Jumping a loop to its end replays the cycle from where it was; the car is away and shut after it.
  _truckOpen.SetValue(false);
  _gateOpen.SetValue(false);
  if (ModelStackableSource* producer = source.Get()) producer->SetMuted(true);
  if (engine::Transform* body = car.Get()) body->SetLocalPosition(outPos);
  if (level <= 0) return;
  Build();
}

void ModelDeliveryCar::Build() {
  if (!_sequence) _sequence = EZ::Spawn();
  const Ref<ModelDeliveryCar> self(this);
  // Drawn once per Build, not per cycle, so trucks built together keep their offset from each
  // other.
  const float wait = engine::Random::value() * initialDelaySpread;
  // A negative duration counts as 0.
  const float move = static_cast<float>(std::max(moveDuration, 0));
  auto drive = [self](engine::Vector3 from, engine::Vector3 to) {
    return [self, from, to](EZData d) {
      ModelDeliveryCar* alive = self.Get();
      if (engine::Transform* body = alive ? alive->car.Get() : nullptr)
        body->SetLocalPosition(engine::Vector3::Lerp(from, to, std::clamp(d.Linear, 0.0f, 1.0f)));
    };
  };
  auto work = [self](bool open) {
    return [self, open](EZData) {
      ModelDeliveryCar* alive = self.Get();
      if (!alive) return;
      alive->_truckOpen.SetValue(open);
      if (ModelStackableSource* producer = alive->source.Get()) producer->SetMuted(!open);
    };
  };
  auto gate = [self](bool open) {
    return [self, open](EZData) {
      if (ModelDeliveryCar* alive = self.Get()) alive->_gateOpen.SetValue(open);
    };
  };
  // With the default durations a cycle lasts the wait plus 5 + 1 + 10 + 1 + 5 = 22 seconds, and
  // the producer is unmuted for 10 of them.
  _sequence->Loop()
      .Delay(wait)
      .Tween(move, drive(outPos, engine::Vector3::zero))
      .Call(gate(true))
      .Delay(1)
      .Call(work(true))
      .Delay(workTime)
      .Call(work(false))
      .Delay(1)
      .Call(gate(false))
      .Tween(move, drive(engine::Vector3::zero, outPos));
}

}  // namespace ZorrelCommons::Runtime::Stacking
