/*
 * Holds two template references that Fields binds by name and MarkersManager reads when it makes
 * an arrow. Both start unset and their getters then return null, so a caller checks before
 * instantiating.
 */
#pragma once
// The arrow templates of the game's settings.
#include "Engine/Core/Ref.h"
#include "Scripts/Markers/DirectionArrow.h"

namespace Scripts::Markers::Data {

class MarkerTemplates {
 public:
  DirectionArrow* EnemiesArrowTemplate() const { return _enemiesArrowTemplate.Get(); }
  DirectionArrow* WarehouseArrowTemplate() const { return _warehouseArrowTemplate.Get(); }

  template <class V>
  void Fields(V& v) {
    v("_enemiesArrowTemplate", _enemiesArrowTemplate);
    v("_warehouseArrowTemplate", _warehouseArrowTemplate);
  }

 private:
  engine::Ref<DirectionArrow> _enemiesArrowTemplate;
  engine::Ref<DirectionArrow> _warehouseArrowTemplate;
};

}  // namespace Scripts::Markers::Data
