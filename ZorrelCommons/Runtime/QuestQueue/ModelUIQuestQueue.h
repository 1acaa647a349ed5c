/*
 * Holds the display state of the quest window as observable values, which other code writes
 * through the accessors and the view reads by published name. The class itself sets none of them
 * after construction; its own logic is limited to the two button channels, which lead to OnClaim
 * and OnFind.
 */
#pragma once
// ModelUIQuestQueue: the window of the current quest, registered as the single ModelUIQuestQueue
// service while it lives. Its claim button completes the quest, its find button looks at the quest's
// camera rig.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::QuestQueue {

class ModelUIQuestQueue : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  ModelUIQuestQueue();

  // This and the accessors below return references to members, so they are valid only while the
  // window lives.
  ZorrelCore::MVVM::ObservableData<bool>& Visible() { return _visible; }
  ZorrelCore::MVVM::ObservableData<std::string>& Title() { return _title; }
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>>& Icon() { return _icon; }
  ZorrelCore::MVVM::ObservableData<bool>& ProgressVisible() { return _progressVisible; }
  ZorrelCore::MVVM::ObservableData<std::string>& ProgressLabel() { return _progressLabel; }
  ZorrelCore::MVVM::ObservableData<float>& Progress() { return _progress; }
  ZorrelCore::MVVM::ObservableData<bool>& HasCamera() { return _hasCamera; }
  ZorrelCore::MVVM::ObservableData<bool>& ClaimVisible() { return _claimVisible; }
  ZorrelCore::MVVM::ObservableChannel<>& Bounce() { return _bounce; }
  ZorrelCore::MVVM::ObservableChannel<>& BtnFind() { return _btnFind; }
  ZorrelCore::MVVM::ObservableChannel<>& BtnClaim() { return _btnClaim; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnClaim();
  void OnFind();

  // This flag and the three others start false, so nothing is switched on before a quest has been
  // written in.
  ZorrelCore::MVVM::ObservableData<bool> _visible{false};
  ZorrelCore::MVVM::ObservableData<std::string> _title;
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>> _icon;
  ZorrelCore::MVVM::ObservableData<bool> _progressVisible{false};
  ZorrelCore::MVVM::ObservableData<std::string> _progressLabel;
  ZorrelCore::MVVM::ObservableData<float> _progress{0};
  // Information for the view only: OnFind does not test it and calls LookTarget either way.
  ZorrelCore::MVVM::ObservableData<bool> _hasCamera{false};
  // OnClaim does not test this flag, so whether a claim is accepted is decided in CompleteQuest.
  ZorrelCore::MVVM::ObservableData<bool> _claimVisible{false};
  // Raised from outside through its accessor; this class neither raises it nor listens to it.
  ZorrelCore::MVVM::ObservableChannel<> _bounce;
  ZorrelCore::MVVM::ObservableChannel<> _btnFind;
  ZorrelCore::MVVM::ObservableChannel<> _btnClaim;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue
