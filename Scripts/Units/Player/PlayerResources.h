#pragma once
// The hero's four wallets: crystals of his own, and the views of the warehouses' wood, gold and
// berries. Pay-in zones and shops take resources from him through IResourceHolder.
#include <vector>

#include "Scripts/Money/IResourceHolder.h"
#include "Scripts/Money/IWallet.h"
#include "Scripts/Money/ResourceType.h"
#include "Scripts/Money/ResourceWallet.h"
#include "Scripts/Money/Wallet.h"

namespace Scripts::Idler {
class IdlerItem;
}
namespace Scripts::TowerDefence::Triggers::Data {
class PurchaseData;
}

namespace Scripts::Units::Player {

class PlayerResources : public Money::IResourceHolder {
 public:
  explicit PlayerResources(int crystals = 0) : _crystals(crystals) {}
  PlayerResources(const PlayerResources&) = delete;
  PlayerResources& operator=(const PlayerResources&) = delete;

  Money::Wallet& Crystals() { return _crystals; }
  Money::ResourceWallet& Wood() { return _wood; }
  Money::ResourceWallet& Gold() { return _gold; }
  Money::ResourceWallet& Berries() { return _berries; }

  // A value outside the four types raises ArgumentOutOfRangeException("resourceType").
  Money::IWallet& GetWallet(Money::ResourceType resourceType);
  // Crystals have no warehouse wallet: a plain EngineError; values outside the four types raise
  // ArgumentOutOfRangeException("resourceType").
  Money::ResourceWallet& GetResourceWallet(Money::ResourceType resourceType);

  bool HasResource(Money::ResourceType type, int count) override;
  bool TrySpend(Money::ResourceType type, int count) override;

  // Every resource of the cost is covered, rows of one resource summed; an empty cost is affordable.
  bool HasEnoughResources(const TowerDefence::Triggers::Data::PurchaseData& purchaseData);
  // All rows in list order, or nothing at all when the cost is not covered.
  bool TrySpend(const TowerDefence::Triggers::Data::PurchaseData& purchaseData);

  // One unit of the item's resource back into its wallet (items an enemy stole and gave back); false
  // when no warehouse had room for it.
  bool AddResource(const Idler::IdlerItem& item);
  void AddResources(const std::vector<Idler::IdlerItem*>& items);

 private:
  Money::Wallet _crystals;
  Money::ResourceWallet _wood{Money::ResourceType::Wood};
  Money::ResourceWallet _gold{Money::ResourceType::Gold};
  Money::ResourceWallet _berries{Money::ResourceType::Berries};
};

}  // namespace Scripts::Units::Player
