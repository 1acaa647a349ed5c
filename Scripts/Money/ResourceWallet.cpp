#include "Scripts/Money/ResourceWallet.h"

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
  connection.stockChanged = warehouse->Resource()->ValueChanged.Subscribe([this](float value) { HandleStockChanged(value); });
  _connectedWarehouses.push_back(std::move(connection));
}

void ResourceWallet::HandleStockChanged(float) { UpdateValue(); }

void ResourceWallet::UpdateValue() {
  int sum = 0;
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

Warehouse* ResourceWallet::FirstWarehouse() const {
  if (_connectedWarehouses.empty()) return nullptr;
  return _connectedWarehouses.front().warehouse.Get();
}

void ResourceWallet::Add(int amount) {
  Warehouse* warehouse = FirstWarehouse();
  if (warehouse == nullptr || warehouse->Resource() == nullptr) return;
  Abilities::Resource& stock = *warehouse->Resource();
  stock.SetCurrentValue(stock.CurrentValue() + static_cast<float>(amount));
}

bool ResourceWallet::TrySpend(int amount) {
  if (_value < amount) return false;
  Warehouse* warehouse = FirstWarehouse();
  // Nothing to take from: a spend of nothing succeeds, anything more was refused above (value 0).
  if (warehouse == nullptr || warehouse->Resource() == nullptr) return amount <= 0;
  Abilities::Resource& stock = *warehouse->Resource();
  stock.SetCurrentValue(stock.CurrentValue() - static_cast<float>(amount));
  return true;
}

}  // namespace Scripts::Money
