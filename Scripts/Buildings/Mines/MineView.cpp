/*
 * Connects a freshly made view to its mine and builds the slot grid for the shown items. Setup
 * must run before the mine fills the pile, since Stack() is null until then.
 */
#include "Scripts/Buildings/Mines/MineView.h"

#include "Scripts/Buildings/Mines/Mine.h"

namespace Scripts::Buildings::Mines {

Mine* MineView::AssignedMine() const { return _mine.Get(); }

void MineView::Setup(Mine* mine, engine::IObjectResolver* resolver) {
  _mine = mine;
  // Without a resolver the zone still hands out items, but without haptics.
  if (resolver != nullptr)
    if (MineTrigger* zone = _mineTrigger.Get()) zone->Init(*resolver);
  if (UI::ResourceDisplay* display = _resourceDisplay.Get()) display->Setup(mine);
  engine::Transform* point = _stackConfig.Point();
  // The grid hangs on the view itself when the config names no point.
  _stack = std::make_unique<Core::Stack::Stack<Idler::IdlerItem>>(point ? point : transform());
  _stack->Setup(_stackConfig);
}

std::string MineView::Validate() const {
  if (!_mineTrigger) return "MineView has no '_mineTrigger'";
  if (!_enemyArrivalPoints) return "field '_enemyArrivalPoints': a container needs its arrival slots";
  if (_stackConfig.Capacity() <= 0) return "MineView's '_stackConfig' holds no slot";
  return {};
}

}  // namespace Scripts::Buildings::Mines
