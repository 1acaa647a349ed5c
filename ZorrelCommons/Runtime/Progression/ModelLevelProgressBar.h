#pragma once
// ModelLevelProgressBar: an experience bar stored under saveId that upgrades its node when it fills.
// Registered as the single ModelLevelProgressBar service while it exists.
//
// The node is upgraded once, when the bar becomes full; a bar that was already full (stored so, or
// at a later reward) does not upgrade again. The bar is never reset. A bar whose total is 0 shows 0
// and upgrades nothing. Negative experience is ignored.
#include <string>

#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Progression {

class ModelLevelProgressBar : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  std::string saveId;
  int totalExperience = 0;
  engine::Ref<ProgressionNode> upgradeOnComplete;

  template <class V>
  void Fields(V& v) {
    v("saveId", saveId);
    v("totalExperience", totalExperience);
    v("upgradeOnComplete", upgradeOnComplete);
  }

  ModelLevelProgressBar() {
    Publish("Progress", _progress);
    Publish("BarValue", _barValue);
    Publish("CounterLabel", _counterLabel);
  }

  ZorrelCore::MVVM::ObservableData<int>& Progress() { return _progress; }
  ZorrelCore::MVVM::ObservableData<float>& BarValue() { return _barValue; }
  ZorrelCore::MVVM::ObservableData<std::string>& CounterLabel() { return _counterLabel; }

  void AddExperience(int amount);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  ZorrelCore::MVVM::ObservableData<int> _progress{0};
  ZorrelCore::MVVM::ObservableData<float> _barValue{0};
  ZorrelCore::MVVM::ObservableData<std::string> _counterLabel;
};

}  // namespace ZorrelCommons::Runtime::Progression
