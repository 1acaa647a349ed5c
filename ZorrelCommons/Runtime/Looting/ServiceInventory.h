#pragma once
// ServiceInventory: the player's wallet, the account "__inventory_", registered in the locator under
// its own type while its object lives. The account and its cached balances last as long as the
// service object.
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "ZorrelCommons/Runtime/Looting/LootAccount.h"
#include "ZorrelCommons/Runtime/Looting/LootEntry.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"

namespace ZorrelCommons::Runtime::Looting {

class ServiceInventory : public engine::Behaviour {
 public:
  static constexpr const char* Key = "__inventory_";

  void Receive(LootableDefinition* kind, int amount) { Account().Receive(kind, amount); }
  LootAccount::Balance& GetBalance(LootableDefinition* kind) { return Account().GetBalance(kind); }
  int GetAmount(LootableDefinition* kind) { return GetBalance(kind).Value(); }
  bool CanPay(const std::vector<LootEntry>& entries) { return Account().CanPay(entries); }
  bool TryPay(const std::vector<LootEntry>& entries) { return Account().TryPay(entries); }

  LootAccount& Account();

  void Awake() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<LootAccount> _account;
};

}  // namespace ZorrelCommons::Runtime::Looting
