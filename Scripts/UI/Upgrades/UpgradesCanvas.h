#pragma once
// Marks the canvas under which the storage-upgrade buttons of warehouses and mines are made.
#include "Engine/Core/Component.h"

namespace Scripts::UI::Upgrades {

class UpgradesCanvas : public engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::UI::Upgrades
