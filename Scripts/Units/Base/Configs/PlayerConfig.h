#pragma once
// The hero's settings asset.
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/LayerMask.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Units/Base/Configs/UnitConfig.h"

namespace Scripts::Units::Base::Configs {

class PlayerConfig : public UnitConfig {
 public:
  // Key of the hero's saved record.
  Progression::SaveKey* SaveKey() const { return _saveKey.Get(); }
  // Layers of the resource sources, for the gathering tool.
  engine::LayerMask SourceMask() const { return _sourceMask; }
  float CheckForEnemiesCooldown() const { return _checkForEnemiesCooldown; }
  float MinLookAtEnemyPercentToAttack() const { return _minLookAtEnemyPercentToAttack; }
  float TimeToApplyAimingAnimation() const { return _timeToApplyAimingAnimation; }

  template <class V>
  void Fields(V& v) {
    UnitConfig::Fields(v);
    v("_saveKey", _saveKey);
    v("_sourceMask", _sourceMask);
    v("_checkForEnemiesCooldown", _checkForEnemiesCooldown);
    v("_minLookAtEnemyPercentToAttack", _minLookAtEnemyPercentToAttack);
    v("_timeToApplyAimingAnimation", _timeToApplyAimingAnimation);
  }

 private:
  engine::Ref<Progression::SaveKey> _saveKey;
  engine::LayerMask _sourceMask;
  float _checkForEnemiesCooldown = 0.2f;
  float _minLookAtEnemyPercentToAttack = 0.8f;
  float _timeToApplyAimingAnimation = 0.25f;
};

}  // namespace Scripts::Units::Base::Configs
