#pragma once
// An object whose record the save system writes on pause, focus loss, quit and destroy, and once more
// when it unregisters.
namespace Scripts::Progression {

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual void SaveData() = 0;
};

}  // namespace Scripts::Progression
