#pragma once
// Break every listed source: each one brought to its last stage counts once, and the sources do not
// grow back while the quest runs. The count starts at 0 in every run.
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Quests/MarkerQuest.h"
#include "Scripts/Sources/Source.h"

namespace Scripts::Quests {

class BreakSourcesQuest : public MarkerQuest {
 public:
  int DrainCount() const { return _drainCount; }

  template <class V>
  void Fields(V& v) {
    MarkerQuest::Fields(v);
    v("_markerPoint", _markerPoint);
    v("_tutorialMessage", _tutorialMessage);
    v("_sourcesToDrain", _sourcesToDrain);
  }

 protected:
  void OnQuestStarted() override { Prepare(); }
  void OnQuestAlreadyStarted() override { Prepare(); }
  void OnQuestCompleted() override { DisposeQuest(); }

  engine::Transform* MarkerPoint() const override { return _markerPoint.Get(); }
  const std::string& TutorialText() const override { return _tutorialMessage; }

 private:
  void Prepare();
  void DisposeQuest();
  void OnSourceWearOut();

  engine::Ref<engine::Transform> _markerPoint;
  std::string _tutorialMessage;
  std::vector<engine::Ref<Sources::Source>> _sourcesToDrain;
  int _drainCount = 0;
  // Preparing twice (the chain's first quest started in an earlier run) must not count a wear-out twice.
  std::vector<engine::ScopedConnection> _wearOutConnections;
};

}  // namespace Scripts::Quests
