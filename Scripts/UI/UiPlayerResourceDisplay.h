#pragma once
// A HUD counter of one of the hero's resources: follows his wallet of that type, pops on change and
// flashes red when an enemy steals from it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::UI {

class UiPlayerResourceDisplay : public engine::Behaviour {
 public:
  Money::ResourceType ResourceType() const { return _resourceType; }
  engine::TextLabel* ValueDisplay() const { return _valueDisplay.Get(); }

  // Follows the hero's wallet of this counter's type, shows its amount and keeps the label's colour
  // as the one it returns to.
  void Construct(Units::Player::PlayerUnit& playerUnit);
  void OnDestroy() override { _walletChanged.Disconnect(); }

  // The label turns red and eases back to its usual colour over 0.3 s.
  void Blink();
  const engine::Color& DefaultColor() const { return _defaultColor; }

  template <class V>
  void Fields(V& v) {
    v("_resourceType", _resourceType);
    v("_valueDisplay", _valueDisplay);
  }

 private:
  void OnWalletChanged(int value);
  void Show(int value);

  Money::ResourceType _resourceType = Money::ResourceType::Crystals;
  engine::Ref<engine::TextLabel> _valueDisplay;
  engine::Color _defaultColor = engine::Color::white;
  engine::ScopedConnection _walletChanged;
};

}  // namespace Scripts::UI
