#pragma once
// ModelPassiveIncomeCard: one idle-income source in the window. Nothing runs while the game is
// closed: the amount follows from the stored time of the last collection ("CollectTime" + saveKey,
// whole seconds of the device's local clock) and the clock, whenever the card is refreshed or
// collected. A new source starts empty.
//
// The amount is incomePerSecond x elapsed seconds, capped at capacity, worked out in 64 bits; a
// clock set back before the last collection gives 0, never a negative amount.
#include <cstdint>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/PassiveIncome/PassiveIncomeData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::PassiveIncome {

class ModelPassiveIncomeCard : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  static constexpr const char* KeyPrefix = "CollectTime";

  ModelPassiveIncomeCard();

  void Init(const PassiveIncomeData& data);
  int ComputeAccumulations() const;
  void Refresh();

  const PassiveIncomeData& Data() const { return _data; }
  ZorrelCore::MVVM::ObservableData<int>& CollectTime() { return _collectTime; }
  ZorrelCore::MVVM::ObservableData<std::string>& LabelTitle() { return _labelTitle; }
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>>& SpriteIcon() { return _spriteIcon; }
  ZorrelCore::MVVM::ObservableData<float>& FillProgress() { return _fillProgress; }
  ZorrelCore::MVVM::ObservableData<std::string>& LabelFillProgress() { return _labelFillProgress; }
  ZorrelCore::MVVM::ObservableData<std::string>& LabelAccumulations() { return _labelAccumulations; }
  ZorrelCore::MVVM::ObservableData<bool>& CanCollect() { return _canCollect; }
  ZorrelCore::MVVM::ObservableData<bool>& Completed() { return _completed; }
  ZorrelCore::MVVM::ObservableData<bool>& Current() { return _current; }
  ZorrelCore::MVVM::ObservableData<bool>& Locked() { return _locked; }
  ZorrelCore::MVVM::ObservableChannel<>& ChannelCollect() { return _channelCollect; }

 private:
  void OnCollect();

  PassiveIncomeData _data;
  ZorrelCore::MVVM::ObservableData<int> _collectTime{0};
  ZorrelCore::MVVM::ObservableData<std::string> _labelTitle;
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>> _spriteIcon;
  ZorrelCore::MVVM::ObservableData<float> _fillProgress{0};
  ZorrelCore::MVVM::ObservableData<std::string> _labelFillProgress;
  ZorrelCore::MVVM::ObservableData<std::string> _labelAccumulations;
  ZorrelCore::MVVM::ObservableData<bool> _canCollect{false};
  ZorrelCore::MVVM::ObservableData<bool> _completed{false};
  ZorrelCore::MVVM::ObservableData<bool> _current{false};
  ZorrelCore::MVVM::ObservableData<bool> _locked{false};
  ZorrelCore::MVVM::ObservableChannel<> _channelCollect;
  bool _initialised = false;
};

}  // namespace ZorrelCommons::Runtime::PassiveIncome
