/*
 * Keeps balances as observables that are created on demand and tied to stored preferences.
 * Receive, Pay and CanPay all reach a balance through GetBalance, so the first question about a
 * kind already loads it. The overloads for entries and lists reduce to the one for a kind and an
 * amount.
 */
#include "ZorrelCommons/Runtime/Looting/LootAccount.h"

#include <stdexcept>

#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableUtils.h"

namespace ZorrelCommons::Runtime::Looting {

using ZorrelCore::MVVM::ObservableUtils;

LootAccount::Balance& LootAccount::GetBalance(LootableDefinition* kind) {
  if (!kind) throw std::invalid_argument("LootAccount '" + id + "': the loot kind is null");
  engine::Ref<LootableDefinition> key(kind);
  auto it = Cache.find(key);
  if (it != Cache.end()) return *it->second;
  Balance& balance = *Cache.emplace(key, std::make_unique<Balance>(0)).first->second;
  // Joins the new balance to its stored record, with 0 as the default for a kind that has none.
  ObservableUtils::ConnectPref(balance, id + kind->guid, 0);
  return balance;
}

void LootAccount::Receive(LootableDefinition* kind, int amount) {
  Balance& balance = GetBalance(kind);
  balance.SetValue(balance.Value() + amount);
}

void LootAccount::Receive(const LootEntry& entry) { Receive(entry.type.Get(), entry.amount); }

void LootAccount::Receive(const std::vector<LootEntry>& entries) {
  for (const LootEntry& entry : entries) Receive(entry);
}

bool LootAccount::CanPay(LootableDefinition* kind, int amount) { return GetBalance(kind).Value() >= amount; }

bool LootAccount::CanPay(const LootEntry& entry) { return CanPay(entry.type.Get(), entry.amount); }

bool LootAccount::CanPay(const std::vector<LootEntry>& entries) {
  for (const LootEntry& entry : entries)
    if (!CanPay(entry)) return false;
  return true;
}

void LootAccount::Pay(LootableDefinition* kind, int amount) {
  Balance& balance = GetBalance(kind);
  balance.SetValue(balance.Value() - amount);
}

void LootAccount::Pay(const LootEntry& entry) { Pay(entry.type.Get(), entry.amount); }

bool LootAccount::TryPay(const std::vector<LootEntry>& entries) {
  // The whole list is tested before the first payment. This also means that an entry without a
  // kind throws here, before a balance has changed.
  if (!CanPay(entries)) return false;
  for (const LootEntry& entry : entries) Pay(entry);
  return true;
}

void LootAccount::Clear() {
  // Kinds not yet in Cache are not visited, so their stored balances stay.
  for (auto& [kind, balance] : Cache) balance->SetValue(0);
}

}  // namespace ZorrelCommons::Runtime::Looting
