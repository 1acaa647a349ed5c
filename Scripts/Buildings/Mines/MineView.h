#pragma once
// The model a mine makes at its first set-up: the shown items' slot grid, the pick-up zone, the count
// label, the thieves' slots and look-at point, the part shaken when robbed and the animator.
#include <memory>

#include "Engine/Content/References.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Rendering/Animator.h"
#include "Scripts/Buildings/Base/BuildingView.h"
#include "Scripts/Buildings/Mines/MineTrigger.h"
#include "Scripts/Buildings/UI/ResourceDisplay.h"
#include "Scripts/Core/Stack/Stack.h"
#include "Scripts/Core/Stack/StackConfig.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Units/Enemies/EnemyArrivalPoints.h"

namespace Scripts::Buildings::Mines {

class Mine;

class MineView : public Base::BuildingView {
 public:
  Mine* AssignedMine() const;
  MineTrigger* Trigger() const { return _mineTrigger.Get(); }
  UI::ResourceDisplay* ResourceDisplay() const { return _resourceDisplay.Get(); }
  Units::Enemies::EnemyArrivalPoints* EnemyArrivalPoints() const { return _enemyArrivalPoints.Get(); }
  engine::Transform* PointForEnemyLookAt() const { return _pointForEnemyLookAt.Get(); }
  engine::Transform* ToBounceOnStealing() const { return _toBounceOnStealing.Get(); }
  engine::Animator* Animator() const { return _animator.Get(); }
  // The items shown at the mine; none before Setup.
  Core::Stack::Stack<Idler::IdlerItem>* Stack() const { return _stack.get(); }
  const Core::Stack::StackConfig& StackConfig() const { return _stackConfig; }

  // Keeps the mine, sets up the pick-up zone, binds the count label and lays out the slot grid.
  void Setup(Mine* mine, engine::IObjectResolver* resolver);

  std::string Validate() const;

  template <class V>
  void Fields(V& v) {
    BuildingView::Fields(v);
    v("_stackConfig", _stackConfig);
    v("_mineTrigger", _mineTrigger);
    v("_resourceDisplay", _resourceDisplay);
    v("_enemyArrivalPoints", _enemyArrivalPoints);
    v("_pointForEnemyLookAt", _pointForEnemyLookAt);
    v("_toBounceOnStealing", _toBounceOnStealing);
    v("_animator", _animator);
  }

 private:
  Core::Stack::StackConfig _stackConfig;
  engine::Ref<MineTrigger> _mineTrigger;
  engine::Ref<UI::ResourceDisplay> _resourceDisplay;
  engine::Ref<Units::Enemies::EnemyArrivalPoints> _enemyArrivalPoints;
  engine::Ref<engine::Transform> _pointForEnemyLookAt;
  engine::Ref<engine::Transform> _toBounceOnStealing;
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Mine> _mine;
  std::unique_ptr<Core::Stack::Stack<Idler::IdlerItem>> _stack;
};

}  // namespace Scripts::Buildings::Mines
