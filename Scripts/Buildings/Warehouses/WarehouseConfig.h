#pragma once
// One storage level of a warehouse: its capacity, price and the view made at its first set-up.
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Buildings/Base/ResourceContainerConfig.h"

namespace Scripts::Buildings::Warehouses {

class WarehouseView;

class WarehouseConfig : public Base::ResourceContainerConfig {
 public:
  WarehouseView* ViewTemplate() const;

  template <class V>
  void Fields(V& v) {
    ResourceContainerConfig::Fields(v);
    v("_viewTemplate", _viewTemplate);
  }

 private:
  engine::Ref<WarehouseView> _viewTemplate;
};

}  // namespace Scripts::Buildings::Warehouses
