#pragma once
// Taptic: the named pulses. Each one reaches the device driver only while tapticOn is set (it is from
// the start) and the program does not run inside the editor.
#include "Engine/Core/World.h"

namespace ZorrelCommons::Runtime::Vibration {

class TapticState : public engine::WorldService {
 public:
  explicit TapticState(engine::World&) {}
  bool tapticOn = true;
};

class Taptic {
 public:
  static bool tapticOn() { return State().tapticOn; }
  static void SetTapticOn(bool value) { State().tapticOn = value; }

  static void Light();
  static void Medium();
  static void Heavy();
  static void Selection();
  static void Success();
  static void Warning();
  static void Failure();

  // The platform's default short vibration.
  static void Default();
  // A plain vibration.
  static void Vibrate();
  // Whether the device model is one of the two first phones with a taptic engine.
  static bool iPhone6s();

 private:
  static TapticState& State() { return engine::World::Current().Service<TapticState>(); }
  static bool Allowed();
};

}  // namespace ZorrelCommons::Runtime::Vibration
