#include "Scripts/Progression/SaveSystem.h"

#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Prefs/PlayerPrefs.h"

namespace Scripts::Progression {

void SaveSystem::Register(ISaveable* saveable) {
  engine::Ref<ISaveable> ref(saveable);
  if (!ref) {
    engine::Debug::LogError(saveable ? "SaveSystem.Register: the saveable is not a scene object"
                                     : "SaveSystem.Register: no saveable given",
                            this);
    return;
  }
  _saveables.insert(ref);
}

void SaveSystem::Unregister(ISaveable* saveable) {
  if (!saveable) return;
  saveable->SaveData();
  _saveables.erase(engine::Ref<ISaveable>(saveable));
}

void SaveSystem::SaveData() {
  // A saveable may register or unregister others while it saves; one unregistered meanwhile has
  // had its last save.
  const std::vector<engine::Ref<ISaveable>> snapshot(_saveables.begin(), _saveables.end());
  // All records land together: a kill mid-save leaves the previous save whole.
  engine::PrefsTransaction transaction;
  for (const engine::Ref<ISaveable>& ref : snapshot) {
    if (!_saveables.contains(ref)) continue;
    if (ISaveable* saveable = ref.Get()) saveable->SaveData();
    else _saveables.erase(ref);
  }
}

void SaveSystem::OnApplicationPause(bool paused) {
  if (paused) SaveData();
}

void SaveSystem::OnApplicationFocus(bool focused) {
  if (!focused) SaveData();
}

void SaveSystem::OnApplicationQuit() {
  SaveData();
}

void SaveSystem::OnDestroy() {
  SaveData();
}

}  // namespace Scripts::Progression
