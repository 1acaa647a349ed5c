/*
 * Holds the content fields of a shop-item quest and ties the quest's start, resume and end to
 * Prepare and DisposeQuest.
 */
#pragma once
// Buy or level up a given shop item: either completes the quest.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Quests/MarkerQuest.h"
#include "Scripts/UI/Upgrades/Upgrade.h"

namespace Scripts::Quests {

class PurchaseUpgradeQuest : public MarkerQuest {
 public:
  template <class V>
  void Fields(V& v) {
    // Base fields are visited first; the quoted names are separate from the member names, so
    // renaming a member leaves its key unchanged.
    MarkerQuest::Fields(v);
    v("_targetUpgrade", _targetUpgrade);
    v("_markerPoint", _markerPoint);
    v("_tutorialText", _tutorialText);
  }

 protected:
  // A fresh and a resumed quest take the same path, so Prepare mustn't assume that it runs for the
  // first time.
  void OnQuestStarted() override { Prepare(); }
  void OnQuestAlreadyStarted() override { Prepare(); }
  void OnQuestCompleted() override { DisposeQuest(); }
  // The shop item is an asset and outlives the scene.
  void OnDestroyOverride() override {
    _upgradePerformed.Disconnect();
    _purchasePerformed.Disconnect();
  }

  engine::Transform* MarkerPoint() const override { return _markerPoint.Get(); }
  const std::string& TutorialText() const override { return _tutorialText; }

 private:
  void Prepare();
  void DisposeQuest();
  void OnUpgradeChanged() { CompleteQuest(); }

  engine::Ref<UI::Upgrades::Upgrade> _targetUpgrade;
  engine::Ref<engine::Transform> _markerPoint;
  std::string _tutorialText;
  engine::ScopedConnection _upgradePerformed;
  engine::ScopedConnection _purchasePerformed;
};

}  // namespace Scripts::Quests
