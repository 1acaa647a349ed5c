#pragma once
// The temporary upgrades a level offers, in the order the choice window draws from.
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Upgrades/PlayerUpgrade.h"

namespace Scripts::Upgrades {

class PlayerUpgradesPreset : public engine::Asset {
 public:
  const std::vector<engine::Ref<PlayerUpgrade>>& Upgrades() const { return _playerUpgrades; }

  template <class V>
  void Fields(V& v) {
    engine::Asset::Fields(v);
    v("_playerUpgrades", _playerUpgrades);
  }

 private:
  std::vector<engine::Ref<PlayerUpgrade>> _playerUpgrades;
};

}  // namespace Scripts::Upgrades
