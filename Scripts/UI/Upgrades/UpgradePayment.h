#pragma once
// What the shop window and the storage popup share about a price: charging it for a purchase, the
// wallet changes that re-check it, and its labels, one per resource type, coloured by what the hero
// holds.
#include <functional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Scripts/TowerDefence/Triggers/Data/PurchaseData.h"
#include "Scripts/Units/Player/PlayerResources.h"

namespace Scripts::Buildings {
class ResourceContainers;
}
namespace Scripts::Progression {
class SaveSystem;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}

namespace Scripts::UI::Upgrades {

using TowerDefence::Triggers::Data::PurchaseData;

// Charges every row of the price and, only when that went through, runs the purchase. The charge,
// what the purchase stores and every saved record (the spent stock with them) land in one store
// transaction, so that a kill cannot keep the payment without the purchase. False, with nothing
// spent and nothing run, when a row is not affordable.
bool TryPayAndPerform(Units::Player::PlayerResources& wallets, const PurchaseData& price,
                      Progression::SaveSystem* saveSystem, const std::function<void()>& purchase);

// Runs onChange on every change of the hero's crystals and of any stock.
void WatchWallets(engine::ConnectionBag& connections, Units::Player::PlayerUnit& hero,
                  Buildings::ResourceContainers& resourceContainers, std::function<void()> onChange);

inline const engine::Color AffordableColor{1, 1, 1, 1};
inline const engine::Color UnaffordableColor{1, 0, 0, 1};

// Each label of a row's resource type white when the hero holds that row's amount, red when not.
template <class Label>
void ColourPriceLabels(const std::vector<engine::Ref<Label>>& labels, const PurchaseData& price,
                       Units::Player::PlayerResources* wallets) {
  for (const TowerDefence::Triggers::Data::ResourceData& row : price.CostDataList()) {
    const bool affordable = wallets != nullptr && wallets->HasResource(row.ResourceType(), row.Amount());
    for (const engine::Ref<Label>& label : labels)
      if (Label* l = label.Get(); l != nullptr && l->ResourceType() == row.ResourceType())
        l->SetTextColor(affordable ? AffordableColor : UnaffordableColor);
  }
}

template <class Label>
void HidePriceLabels(const std::vector<engine::Ref<Label>>& labels) {
  for (const engine::Ref<Label>& label : labels)
    if (Label* l = label.Get()) l->gameObject()->SetActive(false);
}

// Each label of a row's resource type shows the row's amount.
template <class Label>
void ShowPriceLabels(const std::vector<engine::Ref<Label>>& labels, const PurchaseData& price) {
  for (const TowerDefence::Triggers::Data::ResourceData& row : price.CostDataList())
    for (const engine::Ref<Label>& label : labels)
      if (Label* l = label.Get(); l != nullptr && l->ResourceType() == row.ResourceType()) {
        l->SetDisplay(row.Amount());
        l->gameObject()->SetActive(true);
      }
}

}  // namespace Scripts::UI::Upgrades
