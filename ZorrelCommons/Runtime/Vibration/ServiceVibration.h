#pragma once
// ServiceVibration: the framework's haptic feedback service, registered in the locator under its own
// type. The game's haptic service and the economy kit ask it for pulses:
//
//   if (auto* vibration = Locator::Resolve<ServiceVibration>()) vibration->Light();
//
// A pulse passes only while IsActive holds (the player's switch, stored under "vibrationActive",
// default on, as 1/0), outside the editor, and at least 30 ms of real time after the last pulse that
// passed, whatever its kind; a rejected pulse does not move that gate.
//
// The service attaches itself when its object wakes and never detaches (its slot then reads as none
// once the object is gone).
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/ServiceContainer.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::Vibration {

class ServiceVibration : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  static constexpr const char* ActiveKey = "vibrationActive";
  static constexpr double Gap = 0.03;

  ServiceVibration() { Publish("IsActive", _isActive); }

  static ZorrelCore::DependencyManagement::ServiceContainer<ServiceVibration>& Container();

  ZorrelCore::MVVM::ObservableData<bool>& IsActive() { return _isActive; }

  void Light();
  void Medium();
  void Heavy();
  void Selection();
  void Success();
  void Warning();
  void Failure();

  void Awake() override;

 private:
  bool Ready();

  ZorrelCore::MVVM::ObservableData<bool> _isActive{false};
  // Real time since start-up before which no pulse passes.
  double _ready = 0;
};

}  // namespace ZorrelCommons::Runtime::Vibration
