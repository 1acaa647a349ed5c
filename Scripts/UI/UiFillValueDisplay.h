#pragma once
// A value bar drawn as an image fill of current / max.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Image.h"
#include "Scripts/UI/UiValueDisplay.h"

namespace Scripts::UI {

class UiFillValueDisplay : public UiValueDisplay {
 public:
  engine::Image* Fill() const { return _fill.Get(); }

  template <class V>
  void Fields(V& v) {
    UiValueDisplay::Fields(v);
    v("_fill", _fill);
  }

 protected:
  // An empty maximum shows an empty bar.
  void UpdateView(float currentValue, float maxValue) override {
    if (engine::Image* fill = _fill.Get()) fill->SetFillAmount(maxValue > 0 ? currentValue / maxValue : 0);
  }

 private:
  engine::Ref<engine::Image> _fill;
};

}  // namespace Scripts::UI
