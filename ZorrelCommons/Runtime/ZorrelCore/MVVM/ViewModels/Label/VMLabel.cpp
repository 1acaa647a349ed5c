/*
 * Formats each bound string through the mask into the text label.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/Label/VMLabel.h"

#include "Engine/Core/Format.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComponentBindings.h"

namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Label {

void VMLabel::Awake() {
  if (engine::TextLabel* label = detail::Cached(_label, *this)) label->SetIsTextObjectScaleStatic(true);
}

void VMLabel::OnValue(std::string value) {
  engine::TextLabel* label = detail::Cached(_label, *this);
  if (!label) return;
  // With mask "Lv {0}" and value "7" the label reads "Lv 7". The static mark set in Awake goes
  // only after text is written.
  label->SetText(engine::Format(mask, value));
  label->SetIsTextObjectScaleStatic(false);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::MVVM::ViewModels::Label
