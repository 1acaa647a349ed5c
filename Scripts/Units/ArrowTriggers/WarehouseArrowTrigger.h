#pragma once
// The arrow toward a warehouse, hidden while the hero is near it.
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Units/ArrowTriggers/ArrowTrigger.h"

namespace Scripts::Buildings::Warehouses {
class WarehouseView;
}

namespace Scripts::Units::ArrowTriggers {

class WarehouseArrowTrigger : public ArrowTrigger {
 public:
  Markers::DirectionArrow* GetArrow() const override;

  template <class V>
  void Fields(V& v) {
    v("_warehouseView", _warehouseView);
  }

 private:
  engine::Ref<Buildings::Warehouses::WarehouseView> _warehouseView;
};

}  // namespace Scripts::Units::ArrowTriggers
