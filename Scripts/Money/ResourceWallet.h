#pragma once
// The hero's wallet of one stored resource: a live view of the stock of the warehouses of that
// resource. Warehouses connect themselves when they are built; with none connected it holds nothing,
// what is added has nowhere to go and every positive spend is refused. Negative amounts change nothing.
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Money/IWallet.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Buildings::Warehouses {
class Warehouse;
}

namespace Scripts::Money {

class ResourceWallet : public IWallet {
 public:
  explicit ResourceWallet(Money::ResourceType resourceType);
  ~ResourceWallet() override;
  ResourceWallet(const ResourceWallet&) = delete;
  ResourceWallet& operator=(const ResourceWallet&) = delete;

  Money::ResourceType ResourceType() const { return _resourceType; }
  // The cached sum over the connected warehouses.
  int Value() const override { return _value; }
  engine::Event<int>& Changed() override { return _changed; }

  // Watches the warehouse's stock from now on; the warehouse must be initialised (its stock exists).
  // The caller runs UpdateValue right after.
  void Connect(Buildings::Warehouses::Warehouse* warehouse);
  // Sums the stocks, each truncated toward zero, and raises Changed, also when the sum is the same.
  void UpdateValue();
  std::vector<Buildings::Warehouses::Warehouse*> ConnectedWarehouses() const;

  // Into the connected warehouses in connection order, each taking what fits under its capacity;
  // returns what they took together.
  int Add(int amount) override;
  // When the sum covers the amount: debits the warehouses in connection order until it is paid.
  bool TrySpend(int amount) override;

 private:
  struct Connection {
    engine::Ref<Buildings::Warehouses::Warehouse> warehouse;
    engine::ScopedConnection stockChanged;
  };

  void HandleStockChanged(float);

  Money::ResourceType _resourceType;
  std::vector<Connection> _connectedWarehouses;
  int _value = 0;
  engine::Event<int> _changed;
};

}  // namespace Scripts::Money
