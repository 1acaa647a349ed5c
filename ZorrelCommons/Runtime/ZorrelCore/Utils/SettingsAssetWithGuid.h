#pragma once
// SettingsAssetWithGuid: the base of settings assets whose `guid` keys stored values ("node_" plus
// the guid, an account id plus the guid). The guid is written when the asset is authored and never
// changes, so stored progress keeps finding its asset; an asset file without one fails to load.
#include <string>

#include "Engine/Content/Asset.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

class SettingsAssetWithGuid : public engine::Asset {
 public:
  std::string guid;

  template <class V>
  void Fields(V& v) {
    engine::Asset::Fields(v);
    v("guid", guid);
  }

  // Derived assets with their own check call this one too.
  std::string Validate() const;

 protected:
  SettingsAssetWithGuid() = default;
};

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
