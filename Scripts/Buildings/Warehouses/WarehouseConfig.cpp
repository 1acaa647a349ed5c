/*
 * Resolves the view reference where WarehouseView is fully included; the header only
 * forward-declares it.
 */
#include "Scripts/Buildings/Warehouses/WarehouseConfig.h"

#include "Scripts/Buildings/Warehouses/WarehouseView.h"

namespace Scripts::Buildings::Warehouses {

WarehouseView* WarehouseConfig::ViewTemplate() const { return _viewTemplate.Get(); }

}  // namespace Scripts::Buildings::Warehouses
