#pragma once
// LootAccount: a named set of integer balances, one per loot kind. Each balance is stored under the
// account's id followed by the kind's guid, loaded when the kind is first used and written back on
// every change (nothing is flushed here).
//
// Amounts are not checked: a negative Receive, or a Pay without CanPay, can take a balance below 0.
// CanPay of a list tests each line on its own, so two lines of one kind are not added up.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Looting/LootEntry.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::Looting {

class LootAccount {
 public:
  using Balance = ZorrelCore::MVVM::ObservableData<int>;

  explicit LootAccount(std::string id) : id(std::move(id)) {}
  LootAccount(const LootAccount&) = delete;
  LootAccount& operator=(const LootAccount&) = delete;

  const std::string id;
  // Filled on first use of each kind; the observables keep their addresses for the account's life.
  std::unordered_map<engine::Ref<LootableDefinition>, std::unique_ptr<Balance>> Cache;

  // Throws std::invalid_argument for a null kind (a cost line without its type, say).
  Balance& GetBalance(LootableDefinition* kind);

  void Receive(LootableDefinition* kind, int amount);
  void Receive(const LootEntry& entry);
  void Receive(const std::vector<LootEntry>& entries);

  bool CanPay(LootableDefinition* kind, int amount);
  bool CanPay(const LootEntry& entry);
  // True for an empty list.
  bool CanPay(const std::vector<LootEntry>& entries);

  void Pay(LootableDefinition* kind, int amount);
  void Pay(const LootEntry& entry);
  // All lines or none: false, with nothing changed, when CanPay of the list fails.
  bool TryPay(const std::vector<LootEntry>& entries);

  // Every balance used so far goes to 0 (and is stored so).
  void Clear();
};

}  // namespace ZorrelCommons::Runtime::Looting
