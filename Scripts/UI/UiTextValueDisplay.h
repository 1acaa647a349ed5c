#pragma once
// A value shown as a number, such as an ability's amount on a label.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/UI/UiValueDisplay.h"

namespace Scripts::UI {

class UiTextValueDisplay : public UiValueDisplay {
 public:
  engine::TextLabel* Text() const { return _text.Get(); }

  // The shortest text that reads back as the same float, with a point whatever the locale ("12.5", "10").
  static std::string FormatValue(float value);

  template <class V>
  void Fields(V& v) {
    UiValueDisplay::Fields(v);
    v("_text", _text);
  }

 protected:
  void UpdateView(float currentValue, float) override {
    if (engine::TextLabel* label = _text.Get()) label->SetText(FormatValue(currentValue));
  }

 private:
  engine::Ref<engine::TextLabel> _text;
};

}  // namespace Scripts::UI
