/*
 * Publishes a label and a color under string names and fills both from one card group, so whatever
 * is bound to those names follows every later Init.
 */
#pragma once
// ProgressionHeader: the row model of a group header in the upgrade card window.
#include <string>

#include "Engine/Math/Color.h"
#include "ZorrelCommons/Runtime/Progression/DataProgressionCardList.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Progression {

class ProgressionHeader : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  ProgressionHeader() {
    Publish("HeaderLabel", _headerLabel);
    Publish("HeaderColor", _headerColor);
  }

  // Overwrites both values and keeps no link to the group, so a header can be given another group
  // by calling this again.
  void Init(const DataProgressionCardGroup& group) {
    _headerLabel.SetValue(group.headerLabel);
    _headerColor.SetValue(group.headerColor);
  }

  ZorrelCore::MVVM::ObservableData<std::string>& HeaderLabel() { return _headerLabel; }
  ZorrelCore::MVVM::ObservableData<engine::Color>& HeaderColor() { return _headerColor; }

 private:
  ZorrelCore::MVVM::ObservableData<std::string> _headerLabel;
  // All four components start at zero until Init brings the group's color.
  ZorrelCore::MVVM::ObservableData<engine::Color> _headerColor{engine::Color{0, 0, 0, 0}};
};

}  // namespace ZorrelCommons::Runtime::Progression
