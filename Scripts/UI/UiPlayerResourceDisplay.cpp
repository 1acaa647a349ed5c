/*
 * Keeps a resource counter in step with the hero's wallet. Construct subscribes to the wallet and
 * draws its current amount; after that each change arrives through OnWalletChanged, while Blink
 * touches the label's colour and leaves the number alone.
 */
#include "Scripts/UI/UiPlayerResourceDisplay.h"

#include <string>

#include "Engine/Tween/Tween.h"
#include "Engine/UI/UiTweens.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::UI {

void UiPlayerResourceDisplay::Construct(Units::Player::PlayerUnit& playerUnit) {
  Money::IWallet& wallet = playerUnit.Resources().GetWallet(_resourceType);
  _walletChanged = wallet.Changed().Subscribe(this, &UiPlayerResourceDisplay::OnWalletChanged);
  Show(wallet.Value());
  // Read before Blink can turn the label red; a red taken here would become the colour it returns
  // to.
  if (engine::TextLabel* label = _valueDisplay.Get()) _defaultColor = label->color();
}

void UiPlayerResourceDisplay::OnWalletChanged(int value) {
  engine::TextLabel* label = _valueDisplay.Get();
  if (label) Animations::AnimationShortCuts::PopEffect(label->transform(), 1.1f, 0.1f);
  Show(value);
  if (label) label->SetColor(_defaultColor);
}

// Earlier colour tweens are killed first, or an unfinished blink would go on writing its own
// colour over the new one.
void UiPlayerResourceDisplay::Blink() {
  engine::TextLabel* label = _valueDisplay.Get();
  if (label == nullptr) return;
  // Colour tweens of a label have the label as their target.
  engine::Tween::Kill(label);
  label->SetColor(engine::Color(1, 0, 0, 1));
  engine::DOColor(label, _defaultColor, 0.3f).SetLink(label);
}

void UiPlayerResourceDisplay::Show(int value) {
  if (engine::TextLabel* label = _valueDisplay.Get()) label->SetText(std::to_string(value));
}

}  // namespace Scripts::UI
