/*
 * Keeps a unit's current model and the list of its renderers in step. Both the first search and a
 * later replacement go through SetView, which records the model's scale and rebuilds the list.
 */
#include "Scripts/Units/Base/UnitViewManager.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Rendering/Animator.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Rendering/Renderer.h"
#include "Scripts/Units/Base/UnitView.h"

namespace Scripts::Units::Base {

// Inactive children count: a unit woken by switching its object on runs this before its children
// are active in the hierarchy.
void UnitViewManager::Init() {
  // With the search switched off, the renderers read in through Fields stay in use and there is no
  // current view until ChangeView.
  if (_findViewInChildren) SetView(gameObject()->GetComponentInChildren<UnitView>(true));
  if (const engine::Animator* animator = _animator.Get()) _defaultAnimatorController = animator->runtimeAnimatorController();
}

void UnitViewManager::ChangeView(UnitView* viewTemplate) {
  if (viewTemplate == nullptr) {
    engine::Debug::LogError("UnitViewManager.ChangeView: no view template");
    return;
  }
  if (UnitView* current = _currentView.Get()) engine::Object::Destroy(current->gameObject());
  UnitView* view = engine::Instantiate(viewTemplate, transform());
  SetView(view);
  // Raised last, so listeners already find the new model and its renderers in place.
  ViewChanged.Invoke(view);
}

void UnitViewManager::SetDefaultAnimatorController() {
  if (engine::Animator* animator = _animator.Get()) animator->SetRuntimeAnimatorController(_defaultAnimatorController.Get());
}

void UnitViewManager::SetView(UnitView* view) {
  _currentView = view;
  // Cleared ahead of the null check, so a failed search leaves no renderers of an earlier model.
  _renderers.clear();
  if (view == nullptr) return;
  view->Init();
  for (engine::Renderer* renderer : view->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
    _renderers.emplace_back(renderer);
}

engine::Animator* UnitViewManager::Animator() const { return _animator.Get(); }
UnitView* UnitViewManager::CurrentView() const { return _currentView.Get(); }

}  // namespace Scripts::Units::Base
