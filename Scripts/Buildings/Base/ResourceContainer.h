#pragma once
// A building that holds stock of one resource: the warehouses and the mines.
#include <memory>

#include "Scripts/Abilities/Resource.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Idler {
class IdlerItem;
}
namespace Scripts::Units::Enemies {
class EnemyArrivalPoints;
}

namespace Scripts::Buildings::Base {

class ResourceContainer : public Building {
 public:
  Money::ResourceType ResourceType() const { return _resourceType; }
  // The stock; none until the container is initialised (once built).
  Abilities::Resource* Resource() const { return _resource.get(); }

  void Initialize() override { _resource = CreateResource(); }

  // What thieves use: where they stand, what they face, and the item a theft carries off (made from
  // the template at the spawn point). None here; the container kinds give theirs.
  virtual Units::Enemies::EnemyArrivalPoints* GetEnemyArrivalPoints() const { return nullptr; }
  virtual engine::Transform* GetEnemyPointToLookAt() const { return nullptr; }
  virtual Idler::IdlerItem* GetIdlerItemTemplate() const { return nullptr; }
  virtual engine::Transform* GetIdlerItemSpawnPoint() const { return nullptr; }
  // Called by a thief at each theft.
  void Shake() { ShakeView(); }

  template <class V>
  void Fields(V& v) {
    Building::Fields(v);
    v("_resourceType", _resourceType);
  }

 protected:
  // The stock for the current storage level.
  virtual std::unique_ptr<Abilities::Resource> CreateResource() = 0;
  // Shakes the view when robbed; the kinds with a view give it.
  virtual void ShakeView() {}

 private:
  Money::ResourceType _resourceType = Money::ResourceType::Wood;
  std::unique_ptr<Abilities::Resource> _resource;
};

}  // namespace Scripts::Buildings::Base
