#pragma once
// One row of a cost or a reward: an amount of one resource. Also an element of stored records.
#include "Scripts/Money/ResourceType.h"

namespace Scripts::TowerDefence::Triggers::Data {

class ResourceData {
 public:
  ResourceData() = default;
  ResourceData(Money::ResourceType resourceType, int amount) : _resourceType(resourceType) { SetAmount(amount); }

  Money::ResourceType ResourceType() const { return _resourceType; }
  int Amount() const { return _amount; }
  void SetAmount(int value) { _amount = value < 0 ? 0 : value; }

  template <class V>
  void Fields(V& v) {
    v("_resourceType", _resourceType);
    v("_amount", _amount);
  }

 private:
  Money::ResourceType _resourceType = Money::ResourceType::Crystals;
  int _amount = 0;
};

}  // namespace Scripts::TowerDefence::Triggers::Data
