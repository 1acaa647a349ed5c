/*
 * Passes the record to and from GameProgression under the referenced key.
 */
#include "Scripts/Core/Debug/ProgressionTest.h"

#include "Engine/Core/Debug.h"
#include "Scripts/Progression/GameProgression.h"

namespace Scripts::Core {

void ProgressionTest::SaveData() {
  const Progression::SaveKey* key = _saveKey.Get();
  // OnDestroy comes through here too, so a component without a key also warns when destroyed.
  if (!key) {
    engine::Debug::LogWarning("ProgressionTest '" + name() + "': no save key; nothing saved", this);
    return;
  }
  Progression::GameProgression::SaveData(*key, _playerData);
}

void ProgressionTest::LoadData() {
  const Progression::SaveKey* key = _saveKey.Get();
  if (!key) {
    engine::Debug::LogWarning("ProgressionTest '" + name() + "': no save key; nothing loaded", this);
    return;
  }
  // Replaces the whole record, so changes not saved before are lost.
  _playerData = Progression::GameProgression::LoadData<Progression::PlayerData>(*key);
}

}  // namespace Scripts::Core
