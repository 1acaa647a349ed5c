/*
 * Carries out a paid building purchase in one call: it gives haptic feedback, unlocks the
 * building, starts two independent animations, rechecks the building nodes and reports to
 * analytics. The animations finish later, so their completion handlers hold Refs and test them
 * before touching the building or the zone.
 */
#include "Scripts/TowerDefence/Triggers/Callbacks/PurchaseBuildingCallback.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/AnalyticsService/Interfaces/IAnalyticsService.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Extensions/BuildingExtensions.h"

namespace Scripts::TowerDefence::Triggers {

using Animations::AnimationShortCuts;

void PurchaseBuildingCallback::UpdateNavigationObstacle(Buildings::Base::Building& building) {
  // Buildings without an obstacle are left alone.
  if (auto* obstacle = building.GetComponentInChildren<engine::NavMeshObstacle>()) {
    obstacle->SetEnabled(false);
    obstacle->SetEnabled(true);
  }
}

void PurchaseBuildingCallback::OnPurchasingCompleted() {
  engine::IObjectResolver* resolver = GetObjectResolver();
  Buildings::Base::Building* building = _building.Get();
  // Checked before any effect, so a zone with no building set does nothing at all, not even the
  // haptic.
  if (resolver == nullptr || building == nullptr) return;
  const auto& settings = resolver->Resolve<Core::GameSettings>();
  resolver->Resolve<Core::Services::Haptic::HapticService>().PerformHaptic(settings.HapticSettings().OnBuildingPurchased());
  building->TryUnlockBuilding(true, true);
  engine::Ref<Buildings::Base::Building> built(building);
  AnimationShortCuts::EnableAnimation(building->transform(), building->transform()->localScale(), 0.4f)
      .SetLink(building->gameObject())
      .OnComplete([built] {
        // Waits for the scale-in to end, so that the obstacle is renewed at the building's full
        // size and not at a size from mid-animation.
        if (Buildings::Base::Building* b = built.Get()) UpdateNavigationObstacle(*b);
      });
  engine::Ref<engine::GameObject> self(gameObject());
  engine::Tween::Scale(transform(), engine::Vector3::zero, 0.3f).SetLink(gameObject()).OnComplete([self] {
    if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
  });
  // Comes after the unlock, so the check already sees the new building as owned.
  resolver->Resolve<Buildings::BuildingsContainer>().CheckBuildingNodes(false, true);
  Extensions::BuildingExtensions::PushAnalytics(
      *building, resolver->Resolve<Core::Services::AnalyticsService::Interfaces::IAnalyticsService>());
}

}  // namespace Scripts::TowerDefence::Triggers
