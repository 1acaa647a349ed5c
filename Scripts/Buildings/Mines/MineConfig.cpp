/*
 * Defines the getters here, where MineView and IdlerItem are complete types and not just forward
 * declarations.
 */
#include "Scripts/Buildings/Mines/MineConfig.h"

#include "Scripts/Buildings/Mines/MineView.h"
#include "Scripts/Idler/IdlerItem.h"

namespace Scripts::Buildings::Mines {

MineView* MineConfig::ViewTemplate() const { return _viewTemplate.Get(); }
Idler::IdlerItem* MineConfig::MiningItem() const { return _miningItem.Get(); }

}  // namespace Scripts::Buildings::Mines
