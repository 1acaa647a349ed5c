#pragma once
// Buy a given building through its pay-in zone. A building bought in an earlier run completes the
// quest as soon as it is prepared, without showing anything.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Quests/MarkerQuest.h"

namespace Scripts::Quests {

class PurchaseBuildingQuest : public MarkerQuest {
 public:
  // Built, or its pay-in zone still stands and is stored as paid.
  bool IsBuildingPurchased() const;

  template <class V>
  void Fields(V& v) {
    MarkerQuest::Fields(v);
    v("_building", _building);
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
  void OnPurchased() { CompleteQuest(); }

  engine::Ref<Buildings::Base::Building> _building;
  engine::Ref<engine::Transform> _markerPoint;
  std::string _tutorialText;
  engine::ScopedConnection _purchased;
};

}  // namespace Scripts::Quests
