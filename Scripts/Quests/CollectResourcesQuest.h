#pragma once
// Gather a number of items of one resource, counted in the hero's carried stack or in a warehouse's
// stock; met at that number or more, or at exactly that number.
#include <cstdint>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Money/ResourceType.h"
#include "Scripts/Quests/MarkerQuest.h"

namespace Scripts::Quests {

class CollectResourcesQuest : public MarkerQuest {
 public:
  // Stored as these numbers.
  enum class SourceType : int32_t { PlayerStack = 0, Warehouse = 1 };
  enum class EqualityCheck : int32_t { GreaterOrEqual = 0, OnlyEqual = 1 };

  // The goal against this number; completes the quest when it is met. An unknown comparison raises
  // ArgumentOutOfRangeException ("_equalityCheck").
  void Check(float number);

  template <class V>
  void Fields(V& v) {
    MarkerQuest::Fields(v);
    v("_sourceType", _sourceType);
    v("_resourceType", _resourceType);
    v("_warehouse", _warehouse);
    v("_equalityCheck", _equalityCheck);
    v("_count", _count);
    v("_markerPoint", _markerPoint);
    v("_tutorialText", _tutorialText);
  }

 protected:
  void OnQuestStarted() override { Prepare(); }
  void OnQuestAlreadyStarted() override { Prepare(); }
  void OnQuestCompleted() override { DisposeQuest(); }

  engine::Transform* MarkerPoint() const override { return _markerPoint.Get(); }
  const std::string& TutorialText() const override { return _tutorialText; }

 private:
  void Prepare();
  void DisposeQuest();
  void OnStackChanged(int);
  void OnWarehouseValueChanged(float value) { Check(value); }
  void CheckStack();

  SourceType _sourceType = SourceType::PlayerStack;
  Money::ResourceType _resourceType = Money::ResourceType::Wood;
  engine::Ref<Buildings::Warehouses::Warehouse> _warehouse;
  EqualityCheck _equalityCheck = EqualityCheck::GreaterOrEqual;
  int _count = 10;
  engine::Ref<engine::Transform> _markerPoint;
  std::string _tutorialText;
  engine::ScopedConnection _countChanged;
};

}  // namespace Scripts::Quests
