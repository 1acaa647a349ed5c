#pragma once
// One level of a mine: capacity, price, the view made at its first set-up, the item it shows and
// hands out, and the production cool-down.
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Buildings/Base/ResourceContainerConfig.h"

namespace Scripts::Idler {
class IdlerItem;
}

namespace Scripts::Buildings::Mines {

class MineView;

class MineConfig : public Base::ResourceContainerConfig {
 public:
  MineView* ViewTemplate() const;
  Idler::IdlerItem* MiningItem() const;
  float Cooldown() const { return _cooldown; }
  int ResourceCountPerTime() const { return _resourceCountPerTime; }

  template <class V>
  void Fields(V& v) {
    ResourceContainerConfig::Fields(v);
    v("_viewTemplate", _viewTemplate);
    v("_miningItem", _miningItem);
    v("_cooldown", _cooldown);
    v("_resourceCountPerTime", _resourceCountPerTime);
  }

 private:
  engine::Ref<MineView> _viewTemplate;
  engine::Ref<Idler::IdlerItem> _miningItem;
  float _cooldown = 1;
  int _resourceCountPerTime = 1;
};

}  // namespace Scripts::Buildings::Mines
