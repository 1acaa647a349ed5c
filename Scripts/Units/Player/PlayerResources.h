#pragma once
// The hero's four wallets: crystals of his own, and the views of the warehouses' wood, gold and berries.
#include "Scripts/Money/IWallet.h"
#include "Scripts/Money/ResourceType.h"
#include "Scripts/Money/ResourceWallet.h"
#include "Scripts/Money/Wallet.h"

namespace Scripts::Units::Player {

class PlayerResources {
 public:
  explicit PlayerResources(int crystals = 0) : _crystals(crystals) {}
  PlayerResources(const PlayerResources&) = delete;
  PlayerResources& operator=(const PlayerResources&) = delete;

  Money::Wallet& Crystals() { return _crystals; }
  // A value outside the four types raises ArgumentOutOfRangeException("resourceType").
  Money::IWallet& GetWallet(Money::ResourceType resourceType);

 private:
  Money::Wallet _crystals;
  Money::ResourceWallet _wood{Money::ResourceType::Wood};
  Money::ResourceWallet _gold{Money::ResourceType::Gold};
  Money::ResourceWallet _berries{Money::ResourceType::Berries};
};

}  // namespace Scripts::Units::Player
