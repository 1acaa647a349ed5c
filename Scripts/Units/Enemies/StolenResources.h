#pragma once
// Every item an enemy took, in theft order; a killed thief gives them back.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Scripts/Idler/IdlerItem.h"

namespace Scripts::Units::Enemies {

class StolenResources {
 public:
  StolenResources() { _stolenResources.reserve(2); }

  void AddResource(Idler::IdlerItem* item) { _stolenResources.emplace_back(item); }
  void Clear() { _stolenResources.clear(); }
  const std::vector<engine::Ref<Idler::IdlerItem>>& StolenResourcesList() const { return _stolenResources; }

 private:
  std::vector<engine::Ref<Idler::IdlerItem>> _stolenResources;
};

}  // namespace Scripts::Units::Enemies
