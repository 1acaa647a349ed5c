#pragma once
// A resource display that writes its amount into one text label; each kind chooses the text.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/UI/UiResourceDisplay.h"

namespace Scripts::UI {

class UiResourceLabelDisplay : public UiResourceDisplay {
 public:
  engine::TextLabel* ValueDisplay() const { return _valueDisplay.Get(); }

  void SetTextColor(const engine::Color& color) override {
    if (engine::TextLabel* label = _valueDisplay.Get()) label->SetColor(color);
  }

  template <class V>
  void Fields(V& v) {
    UiResourceDisplay::Fields(v);
    v("_valueDisplay", _valueDisplay);
  }

 protected:
  virtual std::string Text(int value) const = 0;
  void UpdateDisplay(int value) override {
    if (engine::TextLabel* label = _valueDisplay.Get()) label->SetText(Text(value));
  }

 private:
  engine::Ref<engine::TextLabel> _valueDisplay;
};

}  // namespace Scripts::UI
