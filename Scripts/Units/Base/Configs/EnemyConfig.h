#pragma once
// The settings of one kind of enemy; a wave names the kinds it sends.
#include "Scripts/Units/Base/Configs/UnitConfig.h"

namespace Scripts::Units::Base::Configs {

class EnemyConfig : public UnitConfig {
 public:
  template <class V>
  void Fields(V& v) {
    UnitConfig::Fields(v);
  }
};

}  // namespace Scripts::Units::Base::Configs
