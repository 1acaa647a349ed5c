#pragma once
// ModelDeliveryCar: a truck that gates a producer, which works only while the truck is parked with
// its back open. While the building is above level 0 a looping sequence (real time) drives the car
// in from outPos, opens the gate, then the truck (unmuting the producer for workTime seconds), closes
// them and drives out; each cycle starts with the same random wait of up to initialDelaySpread
// seconds. A change of the building's level jumps a running cycle to its end, mutes the producer and
// starts over with a new wait; a re-notified, unchanged level does not.
#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionBuilding.h"
#include "ZorrelCommons/Runtime/Stacking/ModelStackableSource.h"

namespace ZorrelCommons::Runtime::ZorrelCore::EZTween {
class EZ;
}

namespace ZorrelCommons::Runtime::Stacking {

class ModelDeliveryCar : public Progression::ProgressionBuilding {
 public:
  float initialDelaySpread = 5;
  engine::Ref<ModelStackableSource> source;
  float workTime = 10;
  engine::Vector3 outPos;
  int moveDuration = 5;
  engine::Ref<engine::Transform> car;

  template <class V>
  void Fields(V& v) {
    ProgressionBuilding::Fields(v);
    v("initialDelaySpread", initialDelaySpread);
    v("source", source);
    v("workTime", workTime);
    v("outPos", outPos);
    v("moveDuration", moveDuration);
    v("car", car);
  }

  ModelDeliveryCar();
  ~ModelDeliveryCar() override;

  ZorrelCore::MVVM::ObservableData<bool>& TruckOpen() { return _truckOpen; }
  ZorrelCore::MVVM::ObservableData<bool>& GateOpen() { return _gateOpen; }

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnLevel(const int& level);
  void Build();

  std::shared_ptr<ZorrelCore::EZTween::EZ> _sequence;
  ZorrelCore::MVVM::ObservableData<bool> _truckOpen{false};
  ZorrelCore::MVVM::ObservableData<bool> _gateOpen{false};
  bool _hasLevel = false;
  int _level = 0;
};

}  // namespace ZorrelCommons::Runtime::Stacking
