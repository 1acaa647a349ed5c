#pragma once
// The settings asset of a unit kind: the template it is made from and what it attacks.
#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/LayerMask.h"
#include "Scripts/Abilities/AbilitySettings.h"
#include "Scripts/Units/Fwd.h"

namespace Scripts::Units::Base::Configs {

class UnitConfig : public engine::Asset {
 public:
  Unit* Template() const;
  engine::LayerMask EnemiesMask() const { return _enemiesMask; }
  const Abilities::HealthSettings& HealthSettings() const { return _healthSettings; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_template", _template);
    v("_enemiesMask", _enemiesMask);
    v("_healthSettings", _healthSettings);
  }

 private:
  engine::Ref<Unit> _template;
  engine::LayerMask _enemiesMask;
  Abilities::HealthSettings _healthSettings;
};

}  // namespace Scripts::Units::Base::Configs
