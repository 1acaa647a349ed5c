#pragma once
// A building that stores one resource; its stock is the hero's wallet of that type. Capacity by
// storage level, the stored stock, the drop zone and the wallet link arrive with the warehouse's own
// behaviour; until then a built warehouse starts empty with no room.
#include <memory>

#include "Scripts/Abilities/Resource.h"
#include "Scripts/Buildings/Base/ResourceContainer.h"

namespace Scripts::Buildings::Warehouses {

class Warehouse : public Base::ResourceContainer {
 public:
  template <class V>
  void Fields(V& v) {
    ResourceContainer::Fields(v);
  }

 protected:
  std::unique_ptr<Abilities::Resource> CreateResource() override { return std::make_unique<Abilities::Resource>(0.0f, 0.0f); }
};

}  // namespace Scripts::Buildings::Warehouses
