#pragma once
// Writes the records of every registered object when the application pauses (not on resume), loses
// focus (not on regaining it), quits, and when the save system itself is destroyed; an object that
// unregisters (at its own destruction) is saved once more on the way out.
//
// Registered objects are held by handle: one destroyed without unregistering is skipped and dropped.
#include <unordered_set>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Progression/ISaveable.h"

namespace Scripts::Progression {

class SaveSystem : public engine::Behaviour {
 public:
  SaveSystem() { _saveables.reserve(16); }

  // The saveable must be a scene object (a component); anything else is refused with an error.
  void Register(ISaveable* saveable);
  // Saves it once, then forgets it.
  void Unregister(ISaveable* saveable);
  // Every registered object, in set order, as one store transaction.
  void SaveData();

  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  std::unordered_set<engine::Ref<ISaveable>> _saveables;
};

}  // namespace Scripts::Progression
