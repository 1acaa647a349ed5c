#include "Scripts/Units/Tools/UnitTools.h"

#include "Engine/Core/GameObject.h"

namespace Scripts::Units::Tools {

void UnitTools::DisposeTool() {
  _currentToolTemplate = nullptr;
  if (Tool* tool = _currentTool.Get()) engine::Object::Destroy(tool->gameObject());
  _hasTool = false;
}

}  // namespace Scripts::Units::Tools
