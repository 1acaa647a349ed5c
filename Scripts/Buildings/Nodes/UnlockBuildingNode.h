#pragma once
// The unlock rules of the buildings: each building carries one, which reads stored flags and the
// passed-level count and, when met, asks the buildings container to open the building or its zone.
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Buildings/Nodes/UnlockBuildingType.h"
#include "Scripts/Progression/SaveKey.h"

namespace Scripts::Buildings {
class BuildingsContainer;
}
namespace Scripts::Buildings::Base {
class Building;
}

namespace Scripts::Buildings::Nodes {

struct UnlockBuildingData {
  Base::Building* Building = nullptr;
  bool AutoEnable = false;
  bool EnableImmediate = false;
};

class UnlockBuildingNode : public engine::Asset {
 public:
  // True when something was newly unlocked.
  virtual bool TryUnlockBuilding(BuildingsContainer& container, const UnlockBuildingData& data) = 0;

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
  }
};

// Base of the rules that open something of their own type once their condition holds.
class ConditionalBuildingNode : public UnlockBuildingNode {
 public:
  UnlockBuildingType UnlockType() const { return _unlockBuildingType; }
  bool TryUnlockBuilding(BuildingsContainer& container, const UnlockBuildingData& data) override;

  template <class V>
  void Fields(V& v) {
    UnlockBuildingNode::Fields(v);
    v("_unlockBuildingType", _unlockBuildingType);
  }

 protected:
  virtual bool IsMet() const = 0;

 private:
  UnlockBuildingType _unlockBuildingType = UnlockBuildingType::Trigger;
};

class UnlockedByDefault : public ConditionalBuildingNode {
 protected:
  bool IsMet() const override { return true; }
};

class UnlockByLevel : public ConditionalBuildingNode {
 public:
  template <class V>
  void Fields(V& v) {
    ConditionalBuildingNode::Fields(v);
    v("_passedLevelsCountToUnlock", _passedLevelsCountToUnlock);
  }

 protected:
  bool IsMet() const override;

 private:
  int _passedLevelsCountToUnlock = 2;
};

// Trigger: the key's "_Unlocked" is set; Building: its "_IsPurchased" is set.
bool MeetsStatus(const Progression::SaveKey* key, UnlockBuildingType status);

class RequiredBuilding {
 public:
  // Usually the building's template: what counts is its zone's key.
  Base::Building* Building() const { return _building.Get(); }
  UnlockBuildingType RequiredStatus() const { return _requiredStatus; }

  template <class V>
  void Fields(V& v) {
    v("Building", _building);
    v("RequiredStatus", _requiredStatus);
  }

 private:
  engine::Ref<Base::Building> _building;
  UnlockBuildingType _requiredStatus = UnlockBuildingType::Building;
};

// Every listed building's zone key meets its status; tested in order, the first miss ends the check.
class UnlockByBuildings : public ConditionalBuildingNode {
 public:
  template <class V>
  void Fields(V& v) {
    ConditionalBuildingNode::Fields(v);
    v("_requiredBuildings", _requiredBuildings);
  }

 protected:
  bool IsMet() const override;

 private:
  std::vector<RequiredBuilding> _requiredBuildings;
};

class RequiredSaveKey {
 public:
  Progression::SaveKey* SaveKey() const { return _saveKey.Get(); }
  UnlockBuildingType RequiredStatus() const { return _requiredStatus; }

  template <class V>
  void Fields(V& v) {
    v("SaveKey", _saveKey);
    v("RequiredStatus", _requiredStatus);
  }

 private:
  engine::Ref<Progression::SaveKey> _saveKey;
  UnlockBuildingType _requiredStatus = UnlockBuildingType::Building;
};

class UnlockBySaveKey : public ConditionalBuildingNode {
 public:
  template <class V>
  void Fields(V& v) {
    ConditionalBuildingNode::Fields(v);
    v("_requiredSaveKeys", _requiredSaveKeys);
  }

 protected:
  bool IsMet() const override;

 private:
  std::vector<RequiredSaveKey> _requiredSaveKeys;
};

class EmptyBuildingNode : public UnlockBuildingNode {
 public:
  bool TryUnlockBuilding(BuildingsContainer&, const UnlockBuildingData&) override { return false; }
};

}  // namespace Scripts::Buildings::Nodes
