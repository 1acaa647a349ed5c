#pragma once
// The four HUD counters of the hero's crystals, wood, gold and berries, by resource type.
#include "Engine/Core/Ref.h"
#include "Scripts/Money/ResourceType.h"
#include "Scripts/UI/UiPlayerResourceDisplay.h"

namespace Scripts::UI {

class UiPlayerResources {
 public:
  UiPlayerResources(UiPlayerResourceDisplay* moneyDisplay, UiPlayerResourceDisplay* woodDisplay,
                    UiPlayerResourceDisplay* rockDisplay, UiPlayerResourceDisplay* ironDisplay)
      : _moneyDisplay(moneyDisplay), _woodDisplay(woodDisplay), _rockDisplay(rockDisplay), _ironDisplay(ironDisplay) {}

  UiPlayerResourceDisplay* MoneyDisplay() const { return _moneyDisplay.Get(); }
  UiPlayerResourceDisplay* WoodDisplay() const { return _woodDisplay.Get(); }
  UiPlayerResourceDisplay* RockDisplay() const { return _rockDisplay.Get(); }
  UiPlayerResourceDisplay* IronDisplay() const { return _ironDisplay.Get(); }

  // A value outside the four types raises ArgumentOutOfRangeException("resourceType").
  UiPlayerResourceDisplay* GetDisplay(Money::ResourceType resourceType) const;

 private:
  engine::Ref<UiPlayerResourceDisplay> _moneyDisplay;
  engine::Ref<UiPlayerResourceDisplay> _woodDisplay;
  engine::Ref<UiPlayerResourceDisplay> _rockDisplay;
  engine::Ref<UiPlayerResourceDisplay> _ironDisplay;
};

}  // namespace Scripts::UI
