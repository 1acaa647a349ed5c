/*
 * Follows the chain from view to assigned warehouse to arrow afresh on each call, so a later
 * assignment is picked up; a missing link gives null and UpdateArrow does nothing.
 */
#include "Scripts/Units/ArrowTriggers/WarehouseArrowTrigger.h"

#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Buildings/Warehouses/WarehouseView.h"

namespace Scripts::Units::ArrowTriggers {

Markers::DirectionArrow* WarehouseArrowTrigger::GetArrow() const {
  const Buildings::Warehouses::WarehouseView* view = _warehouseView.Get();
  const Buildings::Warehouses::Warehouse* warehouse = view ? view->AssignedWarehouse() : nullptr;
  return warehouse ? warehouse->DirectionArrow() : nullptr;
}

}  // namespace Scripts::Units::ArrowTriggers
