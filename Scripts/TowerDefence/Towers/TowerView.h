#pragma once
// The model of one tower level: the turret that turns toward targets and the muzzle shots leave from.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Scripts/Buildings/Base/BuildingView.h"

namespace Scripts::TowerDefence::Towers {

class TowerView : public Buildings::Base::BuildingView {
 public:
  engine::Transform* RotatingTurret() const { return _rotatingTurret.Get(); }
  engine::Transform* Muzzle() const { return _muzzle.Get(); }

  template <class V>
  void Fields(V& v) {
    BuildingView::Fields(v);
    v("_rotatingTurret", _rotatingTurret);
    v("_muzzle", _muzzle);
  }

 private:
  engine::Ref<engine::Transform> _rotatingTurret;
  engine::Ref<engine::Transform> _muzzle;
};

}  // namespace Scripts::TowerDefence::Towers
