#pragma once
// What the program knows about the device it runs on. Nothing is read from the machine: the values
// are per-world settings with defaults that describe a current phone, so that code that branches on
// the platform (the vibrator driver reads the API level from the description) takes its phone path.
//
//   operatingSystem  "Android OS 13 / API-33 (TQ3A.230901.001/10750268)"
//   deviceModel      "Generic Phone"
//   isEditor         false
// The screen's size lives with the Screen of the rendering module.
#include <string>

#include "Engine/Core/World.h"

namespace engine {

class DeviceInfoState : public WorldService {
 public:
  explicit DeviceInfoState(World&) {}
  std::string operatingSystem = "Android OS 13 / API-33 (TQ3A.230901.001/10750268)";
  std::string deviceModel = "Generic Phone";
  bool isEditor = false;
};

class DeviceInfo {
 public:
  static const std::string& operatingSystem() { return State().operatingSystem; }
  static const std::string& deviceModel() { return State().deviceModel; }
  static bool isEditor() { return State().isEditor; }
  static void SetOperatingSystem(std::string text) { State().operatingSystem = std::move(text); }
  static void SetDeviceModel(std::string text) { State().deviceModel = std::move(text); }
  static void SetIsEditor(bool value) { State().isEditor = value; }

  // The number after "API-" in the description ("... / API-29 (...)" gives 29); 0 when there is none.
  static int apiLevel() { return ParseApiLevel(operatingSystem()); }
  static int ParseApiLevel(const std::string& description);

 private:
  static DeviceInfoState& State() { return World::Current().Service<DeviceInfoState>(); }
};

}  // namespace engine
