#pragma once
// The gathering-tool holder of the hero and the workers: makes the tool from a template under the
// unit's weapon point, and puts it away.
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Physics/LayerMask.h"
#include "Scripts/Units/Tools/Tool.h"

namespace Scripts::Units::Base {
class Unit;
}

namespace Scripts::Units::Tools {

class UnitTools {
 public:
  UnitTools() = default;
  // container: what injects the tools it makes; null makes them without injection. layerMask: the
  // layers of the sources the tools strike.
  UnitTools(engine::IObjectResolver* container, Base::Unit& unit, engine::LayerMask layerMask);
  UnitTools(engine::IObjectResolver& container, Base::Unit& unit, engine::LayerMask layerMask)
      : UnitTools(&container, unit, layerMask) {}
  UnitTools(const UnitTools&) = delete;
  UnitTools& operator=(const UnitTools&) = delete;

  Tool* CurrentTool() const { return _currentTool.Get(); }
  Tool* CurrentToolTemplate() const { return _currentToolTemplate.Get(); }
  bool HasTool() const { return _hasTool; }
  Base::Unit* Unit() const { return _unit.Get(); }
  engine::LayerMask LayerMask() const { return _layerMask; }

  // Makes the template's tool in the unit's hand and pops it in. The template already held (and its
  // tool still there), a unit without a view holder or a view without a WeaponPoint, or no template:
  // nothing happens.
  void ChangeTool(Tool* toolTemplate);
  // Forgets the template and destroys the held tool's object, if any.
  void DisposeTool();

 private:
  engine::IObjectResolver* _container = nullptr;
  engine::Ref<Base::Unit> _unit;
  engine::LayerMask _layerMask;
  engine::Ref<Tool> _currentTool;
  engine::Ref<Tool> _currentToolTemplate;
  bool _hasTool = false;
};

}  // namespace Scripts::Units::Tools
