#pragma once
// A label showing a cost or a reward of one resource type.
#include "Engine/Core/Component.h"
#include "Engine/Math/Color.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::UI {

class UiResourceDisplay : public engine::Behaviour {
 public:
  ~UiResourceDisplay() override = 0;

  Money::ResourceType ResourceType() const { return _resourceType; }
  int Value() const { return _value; }

  void SetDisplay(int value) {
    _value = value;
    UpdateDisplay(value);
  }
  // The value goes to 0; the text stays until the next SetDisplay.
  void Dispose() {
    _value = 0;
    OnDispose();
  }

  virtual void SetTextColor(const engine::Color& color) = 0;

  template <class V>
  void Fields(V& v) {
    v("_resourceType", _resourceType);
  }

 protected:
  virtual void OnDispose() {}
  virtual void UpdateDisplay(int value) = 0;

 private:
  Money::ResourceType _resourceType = Money::ResourceType::Crystals;
  int _value = 0;
};

inline UiResourceDisplay::~UiResourceDisplay() = default;

}  // namespace Scripts::UI
