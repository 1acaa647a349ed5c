/*
 * Content fills the private fields through Fields, Validate tells whether the result can drive a
 * worker, and the container and the worker's states read it through the getters. The container
 * uses the save key to decide whether a worker is bought and the resource type to decide where it
 * appears. The gather and transport states carry their own fallback numbers for a worker without a
 * config; these equal the defaults below, so a changed default has to be changed there too.
 */
#pragma once
// The settings of a worker kind: its resource, where its bought flag and level are stored, its
// distances and check periods, and its levels. The unit config's EnemiesMask is the mask its tool
// finds sources with.
#include <string>
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Minions/MinionLevel.h"
#include "Scripts/Money/ResourceType.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Units/Base/Configs/UnitConfig.h"

namespace Scripts::Minions {

class Minion_Config : public Units::Base::Configs::UnitConfig {
 public:
  Money::ResourceType ResourceType() const { return _resourceType; }
  Progression::SaveKey* SaveKey() const { return _saveKey.Get(); }
  float DistanceToStop() const { return _distanceToStop; }
  float DistanceToGather() const { return _distanceToGather; }
  float DistanceToDropResources() const { return _distanceToDropResources; }
  float DistanceToLookAt() const { return _distanceToLookAt; }
  float LookAtSourceSpeed() const { return _lookAtSourceSpeed; }
  float CheckForResourcesCooldown() const { return _checkForResourcesCooldown; }
  float CheckDistanceCooldown() const { return _checkDistanceCooldown; }
  const std::vector<MinionLevel>& Levels() const { return _minionLevels; }
  const std::vector<FakeMinionLevel>& FakeMinionLevelsList() const { return _fakeMinionLevels; }

  // A worker needs a key for its bought flag and level, and a level to work at.
  std::string Validate() const {
    // Checks stop at the first problem, and an empty string means the config is usable.
    if (!_saveKey) return "Minion_Config has no '_saveKey': its bought flag and level could not be stored";
    if (_minionLevels.empty()) return "Minion_Config has no '_minionLevels'";
    // Entries are counted from 0: when the second of three levels has no inventory config, the
    // message names entry 1.
    for (size_t i = 0; i < _minionLevels.size(); ++i)
      if (_minionLevels[i].InventoryConfig() == nullptr)
        return "Minion_Config '_minionLevels' entry " + std::to_string(i) + " has no '_inventoryConfig'";
    // The template and waiting-point lookups both throw for Crystals, so such a worker could not
    // be placed.
    if (_resourceType == Money::ResourceType::Crystals) return "Minion_Config cannot gather Crystals";
    return {};
  }

  template <class V>
  void Fields(V& v) {
    // The inherited unit settings are visited first; without this call the visitor would not see
    // them.
    UnitConfig::Fields(v);
    v("_resourceType", _resourceType);
    v("_saveKey", _saveKey);
    v("_distanceToStop", _distanceToStop);
    v("_distanceToGather", _distanceToGather);
    v("_distanceToDropResources", _distanceToDropResources);
    v("_distanceToLookAt", _distanceToLookAt);
    v("_lookAtSourceSpeed", _lookAtSourceSpeed);
    v("_checkForResourcesCooldown", _checkForResourcesCooldown);
    v("_checkDistanceCooldown", _checkDistanceCooldown);
    v("_minionLevels", _minionLevels);
    v("_fakeMinionLevels", _fakeMinionLevels);
  }

 private:
  Money::ResourceType _resourceType = Money::ResourceType::Wood;
  engine::Ref<Progression::SaveKey> _saveKey;
  float _distanceToStop = 1;
  // Serves as the agent's stopping distance while gathering and, with a small tolerance added, as
  // the limit for having arrived.
  float _distanceToGather = 0.75f;
  // The comparison is strict: at exactly 2 from the drop point the worker does not hand in yet.
  float _distanceToDropResources = 2;
  float _distanceToLookAt = 1.5f;
  float _lookAtSourceSpeed = 5;
  float _checkForResourcesCooldown = 0.5f;
  // Read once, when the gather state is constructed; a later change does not reach a timer that
  // already exists.
  float _checkDistanceCooldown = 0.5f;
  std::vector<MinionLevel> _minionLevels;
  std::vector<FakeMinionLevel> _fakeMinionLevels;
};

}  // namespace Scripts::Minions
