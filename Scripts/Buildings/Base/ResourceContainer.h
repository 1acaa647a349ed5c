#pragma once
// A building that holds stock of one resource: the warehouses and the mines.
#include <memory>

#include "Scripts/Abilities/Resource.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Buildings::Base {

class ResourceContainer : public Building {
 public:
  Money::ResourceType ResourceType() const { return _resourceType; }
  // The stock; none until the container is initialised (once built).
  Abilities::Resource* Resource() const { return _resource.get(); }

  void Initialize() override { _resource = CreateResource(); }

  template <class V>
  void Fields(V& v) {
    Building::Fields(v);
    v("_resourceType", _resourceType);
  }

 protected:
  // The stock for the current storage level.
  virtual std::unique_ptr<Abilities::Resource> CreateResource() = 0;

 private:
  Money::ResourceType _resourceType = Money::ResourceType::Wood;
  std::unique_ptr<Abilities::Resource> _resource;
};

}  // namespace Scripts::Buildings::Base
