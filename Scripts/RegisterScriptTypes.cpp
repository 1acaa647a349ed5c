#include "Scripts/RegisterScriptTypes.h"

#include "Scripts/Buildings/Base/FakeBuilding.h"
#include "Scripts/Core/Components/ChildrenRendererActive.h"
#include "Scripts/Core/Components/DisplayRadius.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Core/ApplicationLifetimeScope.h"
#include "Scripts/Core/FpsTracker.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Pickups/Pickup.h"
#include "Scripts/Pickups/PickupResult.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Scene/FakeSceneLoading.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts {

void RegisterScriptTypes(engine::TypeRegistry& registry) {
  registry.Component<Core::Components::DisplayRadius>("DisplayRadius");
  registry.Component<Core::Components::ChildrenRendererActive>("ChildrenRendererActive");
  registry.Component<Core::Components::VisibleStatusCallbacks>("VisibleStatusCallbacks");
  registry.Component<Units::EnemyUnit>("EnemyUnit");
  registry.Component<Units::EnemyDirectionArrowVisible>("EnemyDirectionArrowVisible");
  registry.Component<Units::Player::PlayerUnit>("PlayerUnit");
  registry.Component<Idler::IdlerItem>("IdlerItem");
  registry.Component<Pickups::Pickup>("Pickup");
  registry.Asset<Pickups::ExperiencePickupResult>("ExperiencePickupResult");
  registry.Component<Markers::DirectionArrow>("DirectionArrow");
  registry.Component<HitMessages::HitMessage>("HitMessage");
  registry.Component<Buildings::Base::FakeBuilding>("FakeBuilding");
  registry.Component<TowerDefence::Towers::Tower>("Tower");
  registry.Component<TowerDefence::Triggers::PurchaseTrigger>("PurchaseTrigger");
  registry.Asset<Progression::SaveKey>("SaveKey");
  registry.Component<Progression::SaveSystem>("SaveSystem");
  registry.Asset<Levels::LevelConfig>("LevelConfig");
  registry.Component<Weapons::Weapon>("Weapon");
  registry.Asset<Core::GameSettings>("GameSettings");
  registry.Component<Core::ApplicationLifetimeScope>("ApplicationLifetimeScope");
  registry.Component<Scene::FakeSceneLoading>("FakeSceneLoading");
  registry.Component<Core::FpsTracker>("FpsTracker");
}

}  // namespace Scripts
