#pragma once
// IRewarded: the rewarded-ad facade. A Show callback means the reward is granted; Ready drives the
// visibility of rewarded buttons.
#include <functional>

#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::Ads {

class IRewarded {
 public:
  virtual ~IRewarded() = default;
  virtual ZorrelCore::MVVM::ObservableData<bool>& Ready() = 0;
  virtual void Show(std::function<void()> callback) = 0;
};

}  // namespace ZorrelCommons::Runtime::Ads
