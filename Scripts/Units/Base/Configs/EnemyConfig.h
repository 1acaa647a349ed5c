#pragma once
// The settings of one kind of enemy; a wave names the kinds it sends.
#include "Engine/Content/Asset.h"

namespace Scripts::Units::Base::Configs {

class EnemyConfig : public engine::Asset {
 public:
  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
  }
};

}  // namespace Scripts::Units::Base::Configs
