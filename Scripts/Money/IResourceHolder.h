#pragma once
// Whoever can pay with resources of a type: the hero's wallets, a carried stack of items.
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Money {

class IResourceHolder {
 public:
  virtual ~IResourceHolder() = default;
  virtual bool HasResource(ResourceType type, int count) = 0;
  // All or nothing: false, with nothing taken, when fewer than count are held.
  virtual bool TrySpend(ResourceType type, int count) = 0;
};

}  // namespace Scripts::Money
