/*
 * Swaps the tool a unit holds, keeping at most one made from the current template. ChangeTool
 * checks that a new tool can be placed, disposes of the old one, then makes, prepares and pops in
 * the new one. DisposeTool clears the state that both share.
 */
#include "Scripts/Units/Tools/UnitTools.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Weapons/WeaponPoint.h"

namespace Scripts::Units::Tools {

UnitTools::UnitTools(engine::IObjectResolver* container, Base::Unit& unit, engine::LayerMask layerMask)
    : _container(container), _unit(&unit), _layerMask(layerMask) {}

void UnitTools::ChangeTool(Tool* toolTemplate) {
  if (toolTemplate == nullptr) return;
  // A tool that something else destroyed (or is destroying) is made again.
  const Tool* held = _currentTool.Get();
  if (toolTemplate == _currentToolTemplate.Get() && held && !held->IsDestroying() && !held->gameObject()->IsDestroying())
    return;
  Base::Unit* unit = _unit.Get();
  // These lookups all come before DisposeTool, so a failed one leaves the present tool in hand.
  if (unit == nullptr || unit->ViewManager() == nullptr) return;
  Base::UnitView* view = unit->ViewManager()->CurrentView();
  if (view == nullptr) return;
  Weapons::WeaponPoint* point = view->gameObject()->GetComponentInChildren<Weapons::WeaponPoint>(true);
  if (point == nullptr) return;

  // Must precede the next line, since it also clears the remembered template.
  DisposeTool();
  _currentToolTemplate = toolTemplate;
  Tool* tool = _container ? _container->Instantiate(toolTemplate, point->transform())
                          : engine::Instantiate(toolTemplate, point->transform());
  _currentTool = tool;
  // The template stays remembered, but with no held tool the same request is tried again next
  // time.
  if (tool == nullptr) return;
  // The order matters: Init loads the config, and Setup sets the owner from which Configure takes
  // the animator and the cooldown kind.
  tool->Init();
  tool->Setup(_layerMask, unit, view->transform());
  if (ToolConfig* config = tool->Config()) tool->Configure(*config);
  engine::Transform* toolTransform = tool->transform();
  Animations::AnimationShortCuts::PopEffect(toolTransform, toolTransform->localScale(), 1.25f, 0.1f, true, 2,
                                            engine::Ease::InOutCirc);
  _hasTool = true;
}

void UnitTools::DisposeTool() {
  _currentToolTemplate = nullptr;
  if (Tool* tool = _currentTool.Get()) engine::Object::Destroy(tool->gameObject());
  _currentTool = nullptr;
  _hasTool = false;
}

}  // namespace Scripts::Units::Tools
