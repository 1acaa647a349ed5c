#pragma once
// Debug component: writes and reads back a hero record under its own key, and writes it once more
// when destroyed.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Progression/PlayerData.h"
#include "Scripts/Progression/SaveKey.h"

namespace Scripts::Core {

class ProgressionTest : public engine::Behaviour {
 public:
  const Progression::PlayerData& PlayerData() const { return _playerData; }

  // Without a key nothing is written or read (logged).
  void SaveData();
  void LoadData();
  void OnDestroy() override { SaveData(); }

  template <class V>
  void Fields(V& v) {
    v("_saveKey", _saveKey);
    v("_playerData", _playerData);
  }

 private:
  engine::Ref<Progression::SaveKey> _saveKey;
  Progression::PlayerData _playerData;
};

}  // namespace Scripts::Core
