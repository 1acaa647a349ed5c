#pragma once
// The settings asset of a unit kind: the template it is made from and what it attacks.
#include "Engine/Content/Asset.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/LayerMask.h"
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Units::Base::Configs {

class UnitConfig : public engine::Asset {
 public:
  Unit* Template() const { return _template.Get(); }
  engine::LayerMask EnemiesMask() const { return _enemiesMask; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_template", _template);
    v("_enemiesMask", _enemiesMask);
  }

 private:
  engine::Ref<Unit> _template;
  engine::LayerMask _enemiesMask;
};

}  // namespace Scripts::Units::Base::Configs
