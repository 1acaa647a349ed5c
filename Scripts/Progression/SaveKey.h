#pragma once
// The stored key of one saved object (building, pay-in zone, weapon, tower, worker, warehouse, mine,
// the hero). Its stored values live under this key with a suffix appended directly ("_Level",
// "_IsPurchased", "_Unlocked", "_Received", "_Save_Data").
#include <string>

#include "Engine/Content/Asset.h"

namespace Scripts::Progression {

class SaveKey : public engine::Asset {
 public:
  const std::string& Key() const { return _key; }

  // An empty key would make every object that holds it share one set of stored values.
  std::string Validate() const { return _key.empty() ? "SaveKey has an empty '_key'" : std::string(); }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_key", _key);
  }

 private:
  std::string _key;
};

}  // namespace Scripts::Progression
