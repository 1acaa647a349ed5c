#pragma once
// The camera points of the tours that show a resource's sources once its warehouse is bought.
#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Buildings::Warehouses {

class WarehouseShowSourcesPoints : public engine::Behaviour {
 public:
  // Crystals have no sources (engine::EngineError); a value outside the enumeration raises
  // ArgumentOutOfRangeException("resourceType").
  engine::Transform* GetPoint(Money::ResourceType resourceType) const;

  template <class V>
  void Fields(V& v) {
    v("_woodSourcesPoint", _woodSourcesPoint);
    v("_goldSourcesPoint", _goldSourcesPoint);
    v("_berriesSourcesPoint", _berriesSourcesPoint);
  }

 private:
  engine::Ref<engine::Transform> _woodSourcesPoint;
  engine::Ref<engine::Transform> _goldSourcesPoint;
  engine::Ref<engine::Transform> _berriesSourcesPoint;
};

}  // namespace Scripts::Buildings::Warehouses
