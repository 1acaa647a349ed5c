#pragma once
// The gathering-tool holder of the hero and the workers.
#include "Engine/Core/Ref.h"
#include "Scripts/Units/Tools/Tool.h"

namespace Scripts::Units::Tools {

class UnitTools {
 public:
  UnitTools() = default;
  UnitTools(const UnitTools&) = delete;
  UnitTools& operator=(const UnitTools&) = delete;

  Tool* CurrentTool() const { return _currentTool.Get(); }
  Tool* CurrentToolTemplate() const { return _currentToolTemplate.Get(); }
  bool HasTool() const { return _hasTool; }

  // Forgets the template and destroys the held tool's object, if any.
  void DisposeTool();

 private:
  engine::Ref<Tool> _currentTool;
  engine::Ref<Tool> _currentToolTemplate;
  bool _hasTool = false;
};

}  // namespace Scripts::Units::Tools
