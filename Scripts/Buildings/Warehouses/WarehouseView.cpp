/*
 * Ties a view to its warehouse and passes the resolver's services on to the zones. Each part is
 * looked up before use, so a view lacking one still sets up the rest.
 */
#include "Scripts/Buildings/Warehouses/WarehouseView.h"

#include "Scripts/Buildings/Warehouses/Warehouse.h"

namespace Scripts::Buildings::Warehouses {

Warehouse* WarehouseView::AssignedWarehouse() const { return _warehouse.Get(); }

void WarehouseView::Setup(Warehouse* warehouse, engine::IObjectResolver* resolver) {
  _warehouse = warehouse;
  // Without a resolver the zones are left uninitialised, but the label is still bound.
  if (resolver != nullptr) {
    if (WarehouseTrigger* zone = _warehouseTrigger.Get()) zone->Init(*resolver);
    if (Units::ArrowTriggers::WarehouseArrowTrigger* arrow = _warehouseArrowTrigger.Get()) arrow->Init(*resolver);
  }
  if (UI::ResourceDisplay* display = _resourceDisplay.Get()) display->Setup(warehouse);
}

// Returns the first problem found; an empty string means none.
std::string WarehouseView::Validate() const {
  if (!_warehouseTrigger) return "WarehouseView has no '_warehouseTrigger'";
  if (!_enemyArrivalPoints) return "field '_enemyArrivalPoints': a container needs its arrival slots";
  return {};
}

}  // namespace Scripts::Buildings::Warehouses
