#pragma once
// The hero's wallet of one stored resource: a view of the stock of the warehouses of that resource.
// Warehouses connect themselves when they are built; with none connected it holds nothing, and what
// is added has nowhere to go.
#include "Scripts/Money/IWallet.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Money {

class ResourceWallet : public IWallet {
 public:
  explicit ResourceWallet(Money::ResourceType resourceType) : _resourceType(resourceType) {}
  ResourceWallet(const ResourceWallet&) = delete;
  ResourceWallet& operator=(const ResourceWallet&) = delete;

  Money::ResourceType ResourceType() const { return _resourceType; }
  int Value() const override { return _value; }
  engine::Event<int>& Changed() override { return _changed; }
  void Add(int) override {}
  bool TrySpend(int amount) override { return amount <= 0; }

 private:
  Money::ResourceType _resourceType;
  int _value = 0;
  engine::Event<int> _changed;
};

}  // namespace Scripts::Money
