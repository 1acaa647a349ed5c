#pragma once
// A cost (what a pay-in zone still asks, a level's price) or a reward list, row by row. Stored as
// {"_costData":[{"_resourceType":1,"_amount":5},...]}.
#include <span>
#include <vector>

#include "Scripts/Progression/ISaveData.h"
#include "Scripts/TowerDefence/Triggers/Data/ResourceData.h"

namespace Scripts::TowerDefence::Triggers::Data {

class PurchaseData : public Progression::ISaveData {
 public:
  PurchaseData() = default;
  explicit PurchaseData(std::vector<ResourceData> costData) : _costData(std::move(costData)) {}

  const std::vector<ResourceData>& CostDataList() const { return _costData; }
  // Rows are paid off in place; the list itself keeps its length.
  std::span<ResourceData> CostDataList() { return _costData; }

  template <class V>
  void Fields(V& v) {
    v("_costData", _costData);
  }

 private:
  std::vector<ResourceData> _costData;
};

}  // namespace Scripts::TowerDefence::Triggers::Data
