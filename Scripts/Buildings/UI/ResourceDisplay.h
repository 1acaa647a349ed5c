#pragma once
// The world-space count over a warehouse or mine: follows the container's stock and its capacity.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/TextLabel.h"

namespace Scripts::Buildings::Base {
class ResourceContainer;
}

namespace Scripts::Buildings::UI {

class ResourceDisplay : public engine::Behaviour {
 public:
  Base::ResourceContainer* ResourceContainer() const;

  // Binds the display to the container (dropping an earlier one) and shows its current stock.
  void Setup(Base::ResourceContainer* container);
  void Dispose();
  virtual void UpdateDisplay(float value) = 0;

  void OnDestroy() override { Dispose(); }

  template <class V>
  void Fields(V&) {}

 private:
  void Refresh(float);

  engine::Ref<Base::ResourceContainer> _resourceContainer;
  engine::ScopedConnection _valueChanged;
  engine::ScopedConnection _maxValueChanged;
};

// "12/40": the stock, then the capacity when _showMaxValue, both in the general number format.
class TextResourceDisplay : public ResourceDisplay {
 public:
  void UpdateDisplay(float value) override;
  engine::TextLabel* Text() const { return _text.Get(); }

  template <class V>
  void Fields(V& v) {
    ResourceDisplay::Fields(v);
    v("_text", _text);
    v("_showMaxValue", _showMaxValue);
  }

 private:
  engine::Ref<engine::TextLabel> _text;
  bool _showMaxValue = true;
};

}  // namespace Scripts::Buildings::UI
