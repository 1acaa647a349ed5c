#pragma once
// The view holder of a unit: its animator, its current model and that model's renderers.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Fwd.h"
#include "Scripts/Units/Fwd.h"

namespace Scripts::Units::Base {

class UnitViewManager : public engine::Behaviour {
 public:
  engine::Animator* Animator() const;
  UnitView* CurrentView() const;
  const std::vector<engine::Ref<engine::Renderer>>& Renderers() const { return _renderers; }
  bool FindViewInChildren() const { return _findViewInChildren; }

  // Run by the unit when it is created: finds the model among the children when asked to, and
  // remembers the animator's controller in every case.
  void Init();
  // Replaces the model by a copy of the template under this holder and raises ViewChanged with it.
  void ChangeView(UnitView* viewTemplate);
  // Puts the controller remembered at creation back on the animator (a dropped weapon's is taken off).
  void SetDefaultAnimatorController();

  engine::Event<UnitView*> ViewChanged;

  template <class V>
  void Fields(V& v) {
    v("_animator", _animator);
    v("_findViewInChildren", _findViewInChildren);
    v("_renderers", _renderers);
  }

 private:
  void SetView(UnitView* view);

  engine::Ref<engine::Animator> _animator;
  bool _findViewInChildren = true;
  std::vector<engine::Ref<engine::Renderer>> _renderers;
  engine::Ref<engine::RuntimeAnimatorController> _defaultAnimatorController;
  engine::Ref<UnitView> _currentView;
};

}  // namespace Scripts::Units::Base
