/*
 * Keeps a display in step with the container it was last bound to. Setup makes two subscriptions,
 * one to the stock and one to the capacity, and both end in the virtual UpdateDisplay, which the
 * text variant writes to its label. Dispose drops the subscriptions and the container together, so
 * a rebound display no longer hears the former one.
 */
#include "Scripts/Buildings/UI/ResourceDisplay.h"

#include "Engine/Core/Format.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"

namespace Scripts::Buildings::UI {

Base::ResourceContainer* ResourceDisplay::ResourceContainer() const { return _resourceContainer.Get(); }

void ResourceDisplay::Setup(Base::ResourceContainer* container) {
  Dispose();
  _resourceContainer = container;
  Abilities::Resource* stock = container ? container->Resource() : nullptr;
  if (stock == nullptr) return;
  _valueChanged = stock->ValueChanged.Subscribe(this, &ResourceDisplay::UpdateDisplay);
  // A level-up changes the capacity: the current stock is shown against the new one.
  _maxValueChanged = stock->MaxValueChanged.Subscribe(this, &ResourceDisplay::Refresh);
  UpdateDisplay(stock->CurrentValue());
}

// The float delivered here is the capacity, so it is ignored and the stock is read again for
// UpdateDisplay.
void ResourceDisplay::Refresh(float) {
  if (const Base::ResourceContainer* container = _resourceContainer.Get())
    if (const Abilities::Resource* stock = container->Resource()) UpdateDisplay(stock->CurrentValue());
}

void ResourceDisplay::Dispose() {
  _valueChanged.Disconnect();
  _maxValueChanged.Disconnect();
  _resourceContainer = nullptr;
}

void TextResourceDisplay::UpdateDisplay(float value) {
  engine::TextLabel* label = _text.Get();
  if (label == nullptr) return;
  std::string text = engine::FormatFloat(value);
  const Base::ResourceContainer* container = ResourceContainer();
  if (_showMaxValue && container != nullptr && container->Resource() != nullptr)
    text += "/" + engine::FormatFloat(container->Resource()->MaxValue());
  label->SetText(std::move(text));
}

}  // namespace Scripts::Buildings::UI
