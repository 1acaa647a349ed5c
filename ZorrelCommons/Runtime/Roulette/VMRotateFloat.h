#pragma once
// VMRotateFloat: turns its object about z by minus the bound angle (degrees), so a growing angle turns
// the wheel clockwise.
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"

namespace ZorrelCommons::Runtime::Roulette {

class VMRotateFloat : public ZorrelCore::MVVM::AViewModelData<float> {
 protected:
  void OnValue(float angle) override;
};

}  // namespace ZorrelCommons::Runtime::Roulette
