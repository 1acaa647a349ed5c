/*
 * Plain read-only data: a visitor fills both members by key through Fields, and the getters return
 * const references without copying.
 */
#pragma once
// One tab of the shop: a title and its items.
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Scripts/UI/Upgrades/Upgrade.h"

namespace Scripts::UI::Upgrades {

class UpgradesPreset : public engine::Asset {
 public:
  const std::string& Title() const { return _title; }
  const std::vector<engine::Ref<Upgrade>>& Upgrades() const { return _upgrades; }

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("_title", _title);
    v("_upgrades", _upgrades);
  }

 private:
  std::string _title;
  // Entries are references, so test what Get() returns before using an item.
  std::vector<engine::Ref<Upgrade>> _upgrades;
};

}  // namespace Scripts::UI::Upgrades
