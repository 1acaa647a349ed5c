#pragma once
// AQuest: one objective of the quest queue, a component on a child object of the queue. A kind
// answers Done; Enter and Exit mark its start and completion (each writes a log line). A counting
// kind (AQuestCount) reports Current and Target, and the window shows its bar and counter.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/Camera/CameraState.h"
#include "ZorrelCommons/Runtime/Looting/LootEntry.h"

namespace ZorrelCommons::Runtime::QuestQueue {

class AQuest : public engine::Behaviour {
 public:
  bool showWindow = true;
  std::string message;
  engine::Ref<engine::Sprite> icon;
  float cameraTime = 1.5f;
  std::vector<engine::Ref<engine::Transform>> arrowTargets;
  bool autoClaim = false;
  int rewardExperience = 0;
  std::vector<Looting::LootEntry> rewardLoot;

  template <class V>
  void Fields(V& v) {
    v("showWindow", showWindow);
    v("message", message);
    v("icon", icon);
    v("cameraTime", cameraTime);
    v("arrowTargets", arrowTargets);
    v("autoClaim", autoClaim);
    v("rewardExperience", rewardExperience);
    v("rewardLoot", rewardLoot);
  }

  virtual bool Done() = 0;
  virtual void Enter();
  virtual void Exit();

  // The camera rig on the quest's own object, found when the quest is created; none without one.
  Camera::CameraState* Camera() const { return _camera.Get(); }
  // The class name, for log lines.
  std::string KindName() const;

  void Awake() override;

 protected:
  AQuest() = default;

 private:
  engine::Ref<Camera::CameraState> _camera;
};

class AQuestCount : public AQuest {
 public:
  virtual int Current() = 0;
  virtual int Target() = 0;
  bool Done() override { return Current() >= Target(); }

 protected:
  AQuestCount() = default;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue
