#pragma once
// ModelPassiveIncome: the idle-income window. At its start it makes one card per entry of data under
// group; opening it refreshes every card and scrolls the list to the top. While it is open, cards in
// the Completed state refresh every frame; the others refresh when the window opens or when they
// are collected.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/ScrollRect.h"
#include "ZorrelCommons/Runtime/PassiveIncome/ModelPassiveIncomeCard.h"
#include "ZorrelCommons/Runtime/PassiveIncome/PassiveIncomeData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::PassiveIncome {

class ModelPassiveIncome : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  std::vector<PassiveIncomeData> data;
  engine::Ref<ModelPassiveIncomeCard> cardTemplate;
  engine::Ref<engine::Transform> group;
  engine::Ref<engine::ScrollRect> rect;

  template <class V>
  void Fields(V& v) {
    v("data", data);
    v("cardTemplate", cardTemplate);
    v("group", group);
    v("rect", rect);
  }

  ModelPassiveIncome() {
    Publish("Visible", _visible);
    Publish("ChannelShow", _channelShow);
    Publish("ChannelClose", _channelClose);
  }

  ZorrelCore::MVVM::ObservableData<bool>& Visible() { return _visible; }
  ZorrelCore::MVVM::ObservableChannel<>& ChannelShow() { return _channelShow; }
  ZorrelCore::MVVM::ObservableChannel<>& ChannelClose() { return _channelClose; }
  const std::vector<engine::Ref<ModelPassiveIncomeCard>>& Cards() const { return _cards; }

  void Start() override;
  void Update() override;

 private:
  void OnShow();
  void OnHide();

  ZorrelCore::MVVM::ObservableData<bool> _visible{false};
  ZorrelCore::MVVM::ObservableChannel<> _channelShow;
  ZorrelCore::MVVM::ObservableChannel<> _channelClose;
  std::vector<engine::Ref<ModelPassiveIncomeCard>> _cards;
};

}  // namespace ZorrelCommons::Runtime::PassiveIncome
