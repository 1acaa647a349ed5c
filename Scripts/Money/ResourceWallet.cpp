/*
 * Presents the stocks of several warehouses as one integer balance. Connect subscribes to a
 * warehouse's stock, and each change it reports leads through HandleStockChanged to UpdateValue,
 * which recomputes the cached sum and raises Changed. Add and TrySpend write only to the stocks
 * and leave the cached sum to that notification path.
 */
#include "Scripts/Money/ResourceWallet.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"

namespace Scripts::Money {

using Buildings::Warehouses::Warehouse;

ResourceWallet::ResourceWallet(Money::ResourceType resourceType) : _resourceType(resourceType) {
  _connectedWarehouses.reserve(4);
}

ResourceWallet::~ResourceWallet() = default;

void ResourceWallet::Connect(Warehouse* warehouse) {
  if (warehouse == nullptr || warehouse->Resource() == nullptr) {
    engine::Debug::LogError("ResourceWallet.Connect: the warehouse has no stock yet", warehouse);
    return;
  }
  Connection connection{engine::Ref<Warehouse>(warehouse), {}};
  // The handler captures this, so the subscription is kept in the wallet's own list, next to the
  // warehouse it watches.
  connection.stockChanged = warehouse->Resource()->ValueChanged.Subscribe([this](float value) { HandleStockChanged(value); });
  _connectedWarehouses.push_back(std::move(connection));
}

void ResourceWallet::HandleStockChanged(float) { UpdateValue(); }

void ResourceWallet::UpdateValue() {
  int sum = 0;
  // The sum is rebuilt from scratch, so a warehouse that no longer resolves or has no stock simply
  // drops out of it.
  for (const Connection& connection : _connectedWarehouses)
    if (const Warehouse* warehouse = connection.warehouse.Get())
      if (const Abilities::Resource* stock = warehouse->Resource()) sum += static_cast<int>(stock->CurrentValue());
  _value = sum;
  _changed.Invoke(_value);
}

std::vector<Warehouse*> ResourceWallet::ConnectedWarehouses() const {
  std::vector<Warehouse*> warehouses;
  warehouses.reserve(_connectedWarehouses.size());
  for (const Connection& connection : _connectedWarehouses)
    if (Warehouse* warehouse = connection.warehouse.Get()) warehouses.push_back(warehouse);
  return warehouses;
}

int ResourceWallet::Add(int amount) {
  if (amount <= 0) return 0;
  int accepted = 0;
  // Walks a separate list of pointers, so the loop does not depend on _connectedWarehouses staying
  // unchanged while stock listeners run.
  for (Warehouse* warehouse : ConnectedWarehouses()) {
    Abilities::Resource* stock = warehouse->Resource();
    if (stock == nullptr) continue;
    // Rounded down so that a whole part never exceeds the capacity: at 7.5 of 10 the room is 2.
    // Adding 5 then puts 2 here and offers 3 to the next warehouse.
    const int room = static_cast<int>(std::floor(stock->MaxValue() - stock->CurrentValue()));
    const int part = std::min(room, amount - accepted);
    if (part <= 0) continue;
    stock->SetCurrentValue(stock->CurrentValue() + static_cast<float>(part));
    accepted += part;
    if (accepted == amount) break;
  }
  return accepted;
}

bool ResourceWallet::TrySpend(int amount) {
  if (amount < 0 || _value < amount) return false;
  int remaining = amount;
  for (Warehouse* warehouse : ConnectedWarehouses()) {
    if (remaining <= 0) break;
    Abilities::Resource* stock = warehouse->Resource();
    if (stock == nullptr) continue;
    // Truncates as UpdateValue does, so fractions are neither counted nor spent: stocks of 3.7 and
    // 4.2 count as 7, and spending 5 leaves 0.7 and 2.2.
    const int part = std::min(static_cast<int>(stock->CurrentValue()), remaining);
    if (part <= 0) continue;
    stock->SetCurrentValue(stock->CurrentValue() - static_cast<float>(part));
    remaining -= part;
  }
  return true;
}

}  // namespace Scripts::Money
