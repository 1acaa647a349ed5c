#pragma once
// A shop item: a weapon, a tower variant, a worker, a hero or tower upgrade. Its prices, levels,
// texts and what a purchase or level-up does arrive with the shop items; until then it carries the
// two events raised after a purchase and after a level-up.
#include "Engine/Content/Asset.h"
#include "Engine/Core/Event.h"

namespace Scripts::UI::Upgrades {

class Upgrade : public engine::Asset {
 public:
  ~Upgrade() override = 0;

  engine::Event<> PurchasePerformed;
  engine::Event<> UpgradePerformed;

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
  }
};

inline Upgrade::~Upgrade() = default;

}  // namespace Scripts::UI::Upgrades
