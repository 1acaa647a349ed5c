#pragma once
// Bindings of the text label on their own object.
//
// VMLabel (text): the label shows mask with the value in place of {0} ("{0}" shows it as it is).
// At creation it marks the label's scale static for the text renderer, and clears the mark after
// each text it writes. VMLabelColor (colour): the label's text colour.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/TextLabel.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComponentBindings.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Label {

class VMLabel : public AViewModelData<std::string> {
 public:
  std::string mask = "{0}";

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("mask", mask);
  }

  void Awake() override;

 protected:
  void OnValue(std::string value) override;

 private:
  engine::Ref<engine::TextLabel> _label;
};

class VMLabelColor : public VMWrite<engine::TextLabel, engine::Color, &engine::TextLabel::SetColor> {};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Label
