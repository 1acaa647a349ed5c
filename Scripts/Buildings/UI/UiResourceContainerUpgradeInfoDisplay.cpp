/*
 * Fills one upgrade card from its content and handles the press of its button. Setup copies the
 * content into the card, and the description, the button state, the price labels and the press all
 * read that copy. The wallet subscription made on the first Setup leads back to
 * UpdateButtonActive, so the button follows what the hero can afford. A press pays and runs the
 * content's behaviour, which may call Setup on this same card before it returns.
 */
#include "Scripts/Buildings/UI/UiResourceContainerUpgradeInfoDisplay.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/UI/Upgrades/UpgradePayment.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Buildings::UI {

namespace {

// The search resumes behind the inserted value, so a value that itself contains the key is not
// replaced again and the loop ends. With key "[next]" and value "40", "up to [next]" becomes "up
// to 40".
std::string ReplaceAll(std::string text, std::string_view key, const std::string& value) {
  for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
  return text;
}

}  // namespace

void UiResourceContainerUpgradeInfoDisplay::Setup(const ResourceContainerUpgradeInfo& content,
                                                  Units::Player::PlayerUnit& hero, ResourceContainers& resourceContainers,
                                                  IAnalyticsService& analyticsService,
                                                  Progression::SaveSystem& saveSystem) {
  _currentUpgradeInfo = content;
  _playerUnit = &hero;
  _resourceContainers = &resourceContainers;
  _analyticsService = &analyticsService;
  _saveSystem = &saveSystem;
  // Setup runs again for every refresh of the card, but the wallets need watching once; without
  // the flag each refresh would add another set of handlers to the bag.
  if (!_initialized) {
    _initialized = true;
    Scripts::UI::Upgrades::WatchWallets(_walletChanges, hero, resourceContainers, [this] { UpdateButtonActive(); });
  }
  if (engine::TextLabel* title = _upgradeTitle.Get()) title->SetText(content.Title);
  if (engine::TextLabel* level = _upgradeLevel.Get())
    level->SetText(content.IsMaxLevel ? _maxLevelText : _levelPrefix + " " + std::to_string(content.Level));
  if (engine::Button* button = _upgradeButton.Get()) {
    // Listeners would pile up over repeated calls, and one press would then run the upgrade
    // several times.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(this, &UiResourceContainerUpgradeInfoDisplay::OnUpgradePerform);
  }
  if (engine::Image* icon = _icon.Get()) icon->SetSprite(content.Icon.Get());
  UpdateButtonActive();
  SetDescription();
  // Labels left from the previous content are hidden first, so a card that has just reached the
  // last level shows no price.
  Scripts::UI::Upgrades::HidePriceLabels(_costDisplays);
  if (!content.IsMaxLevel) SetupCostDisplays();
}

void UiResourceContainerUpgradeInfoDisplay::UpdateButtonActive() {
  Units::Player::PlayerUnit* hero = _playerUnit.Get();
  Units::Player::PlayerResources* wallets = hero ? &hero->Resources() : nullptr;
  if (engine::Button* button = _upgradeButton.Get())
    button->SetInteractable(wallets != nullptr && !_currentUpgradeInfo.IsMaxLevel &&
                            wallets->HasEnoughResources(_currentUpgradeInfo.UpgradeCost));
  Scripts::UI::Upgrades::ColourPriceLabels(_costDisplays, _currentUpgradeInfo.UpgradeCost, wallets);
}

void UiResourceContainerUpgradeInfoDisplay::SetDescription() {
  engine::TextLabel* description = _upgradeDescription.Get();
  if (description == nullptr) return;
  if (_currentUpgradeInfo.IsMaxLevel) {
    description->SetText("");
    return;
  }
  std::string text = ReplaceAll(_currentUpgradeInfo.Description, CurrentValueKey,
                                std::to_string(_currentUpgradeInfo.CurrentValue));
  description->SetText(ReplaceAll(std::move(text), NextValueKey, std::to_string(_currentUpgradeInfo.NextValue)));
}

void UiResourceContainerUpgradeInfoDisplay::SetupCostDisplays() {
  Scripts::UI::Upgrades::ShowPriceLabels(_costDisplays, _currentUpgradeInfo.UpgradeCost);
}

// A card showing level 2 reports the level it leads to, so its message ends in "Level 3".
void UiResourceContainerUpgradeInfoDisplay::OnUpgradePerform() {
  Units::Player::PlayerUnit* hero = _playerUnit.Get();
  if (hero == nullptr || _currentUpgradeInfo.IsMaxLevel) return;
  // The level-up refreshes this card with the next level's content, so what this press needs is taken
  // out of the current one first.
  const std::string message =
      _currentUpgradeInfo.AnalyticsPrefix + " Level " + std::to_string(_currentUpgradeInfo.Level + 1);
  const TowerDefence::Triggers::Data::PurchaseData price = _currentUpgradeInfo.UpgradeCost;
  // This has to be a copy: the nested Setup assigns over the stored function while it is still
  // running, which would destroy its captures.
  const std::function<void()> upgrade = _currentUpgradeInfo.UpgradeBehaviour;
  if (Scripts::UI::Upgrades::TryPayAndPerform(hero->Resources(), price, _saveSystem.Get(), upgrade) && _analyticsService)
    _analyticsService->Push(message, true);
  // After a paid upgrade this checks the content that the nested Setup put in place against what
  // is left in the wallets.
  UpdateButtonActive();
}

void UiResourceContainerUpgradeInfoDisplay::OnDestroy() { _walletChanges.Clear(); }

}  // namespace Scripts::Buildings::UI
