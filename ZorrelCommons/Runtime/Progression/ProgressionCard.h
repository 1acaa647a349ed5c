#pragma once
// ProgressionCard: one row of the upgrade card window, showing a node's level, the cost of its next
// level and two buttons: buy with the wallet, or take the level for a rewarded advertisement. A
// purchase upgrades the node, then after 100 ms of real time rebuilds the window (which replaces
// this row); when the window is gone by then, nothing more happens.
//
// The buttons' visibility is worked out when the row is built. The rewarded button shows only while
// the rewarded facade is Ready, and its reward is checked when it arrives: a node that can no longer
// be upgraded then gets nothing.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/Progression/DataProgressionCardList.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Progression {

class ModelUILevelProgression;

class ProgressionCard : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  static constexpr int RefreshDelayMs = 100;

  ProgressionCard();

  void Init(const DataProgressionCard& data);
  void UpdateList();
  void OnBuy();
  void OnRewarded();

  ProgressionNode* Node() const { return _node.Get(); }
  // The window on this row's parents, looked up on first use.
  ModelUILevelProgression* Window();

  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>>& Icon() { return _icon; }
  ZorrelCore::MVVM::ObservableData<std::string>& Title() { return _title; }
  ZorrelCore::MVVM::ObservableData<std::string>& Description() { return _description; }
  ZorrelCore::MVVM::ObservableData<std::string>& LevelLabel() { return _levelLabel; }
  ZorrelCore::MVVM::ObservableData<std::string>& CostLabel() { return _costLabel; }
  ZorrelCore::MVVM::ObservableData<bool>& BuyVisible() { return _buyVisible; }
  ZorrelCore::MVVM::ObservableData<bool>& RwVisible() { return _rwVisible; }
  ZorrelCore::MVVM::ObservableChannel<>& BtnBuy() { return _btnBuy; }
  ZorrelCore::MVVM::ObservableChannel<>& BtnRewarded() { return _btnRewarded; }

 private:
  engine::Ref<ProgressionNode> _node;
  engine::Ref<ModelUILevelProgression> _uiLevelProgression;
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>> _icon;
  ZorrelCore::MVVM::ObservableData<std::string> _title;
  ZorrelCore::MVVM::ObservableData<std::string> _description;
  ZorrelCore::MVVM::ObservableData<std::string> _levelLabel;
  ZorrelCore::MVVM::ObservableData<std::string> _costLabel;
  ZorrelCore::MVVM::ObservableData<bool> _buyVisible{false};
  ZorrelCore::MVVM::ObservableData<bool> _rwVisible{false};
  ZorrelCore::MVVM::ObservableChannel<> _btnBuy;
  ZorrelCore::MVVM::ObservableChannel<> _btnRewarded;
};

}  // namespace ZorrelCommons::Runtime::Progression
