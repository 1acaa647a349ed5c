/*
 * Sets up the game scene in two phases around the building of its container. Configure runs first,
 * while nothing can be resolved yet: it checks the serialized references, prepares the scene,
 * makes the hero and describes the services. OnContainerCreated runs once the container exists and
 * does the work that needs resolved objects, keeping raw pointers to the camera and input
 * services. Update and the event handlers share those pointers and the hero reference, and test
 * them before use because they are empty before the build and after OnDestroy. The steps of both
 * phases depend on their order, since later ones use what earlier ones have set.
 */
#include "Scripts/Core/GameBootstrapper.h"

#include <memory>
#include <string>
#include <vector>

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Joystick.h"
#include "Engine/Math/Quaternion.h"
#include "Scripts/Abilities/Experience.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerWindow.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Buildings/Warehouses/WarehouseShowSourcesPoints.h"
#include "Scripts/Core/QuestSystem/QuestsContainer.h"
#include "Scripts/Core/Services/InputService/JoystickInputService.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Levels/States/IdleState.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Minions/MinionAwaitingPoints.h"
#include "Scripts/Minions/MinionTemplates.h"
#include "Scripts/Minions/MinionsContainer.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Scene/Fog/FogManager.h"
#include "Scripts/Sieges/DemonstrateFirstStealing.h"
#include "Scripts/Sieges/EnemySiege.h"
#include "Scripts/Sieges/InvokeEnemySiege.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/TowerDefence/Triggers/SetTowerDefenceTriggerActive.h"
#include "Scripts/TowerDefence/Triggers/SkipTimerTrigger.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/TowerDefence/UI/UiLevelProgression.h"
#include "Scripts/UI/UiPlayerResources.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/UI/Upgrades/UiUpgradeWindow.h"
#include "Scripts/UI/Upgrades/UpgradesCanvas.h"
#include "Scripts/Units/Player/UiStackMaxDisplayRoot.h"
#include "Scripts/Units/Spawner/EnemyFactory.h"
#include "Scripts/Units/Spawner/EnemyRunAwayPoints.h"
#include "Scripts/Units/Spawner/EnemySpawnPoints.h"
#include "Scripts/Units/Spawner/EnemySpawner.h"

namespace Scripts::Core {

using Progression::GameProgression;
using Services::CameraService::CameraService;
using Services::InputService::Interfaces::IInputService;
using Services::InputService::Interfaces::InputBlocker;
using HeroUnit = Units::Player::PlayerUnit;

namespace {
// Turns an empty reference into an exception that carries the field's name, and a set one into a
// plain C++ reference. CheckFields mostly discards the result and uses only the throw;
// OnContainerCreated uses the returned object.
template <class T>
T& Require(const engine::Ref<T>& field, const char* name) {
  T* value = field.Get();
  if (!value) throw engine::EngineError(std::string("GameBootstrapper: ") + name + " is not set");
  return *value;
}

// Switches off the whole game object, not just the component, so anything else on that object goes
// inactive too. The reference to it stays usable, which is why hidden displays can still be
// injected later.
void SetInactive(engine::Component& component) { component.gameObject()->SetActive(false); }
}  // namespace

// InitPlayer has to come before RegisterServices, which registers the hero and hands its pointer
// to the markers manager. Nothing may be resolved here, so work that needs the container waits in
// the build callback.
void GameBootstrapper::Configure(engine::ContainerBuilder& builder) {
  // Checked up front, so that a bad scene changes nothing: no keys written, no hero made.
  CheckFields();
  // The keys are written before the container is built, so code that runs on injection already
  // finds them.
  if (_allBuildingsUnlockedByDefault) UnlockAllBuildings();
  SetInactive(*_uiPlayerWoodDisplay);
  PrepareScene();
  InitPlayer();
  RegisterServices(builder);
  builder.RegisterBuildCallback([this](engine::IObjectResolver& resolver) { OnContainerCreated(resolver); });
}

// Stops at the first empty reference, so a scene with several unset fields reports them one at a
// time, in this order. The methods called after it in Configure dereference these fields without a
// test and rely on this check. A new reference field that they use needs a line here.
void GameBootstrapper::CheckFields() const {
  Require(_gameSettings, "_gameSettings");
  const Units::Base::Configs::PlayerConfig& playerConfig = Require(_playerConfig, "_playerConfig");
  Require(_spawnPoint, "_spawnPoint");
  Require(_fillPlayerHealthDisplay, "_fillPlayerHealthDisplay");
  Require(_uiTimerDisplay, "_uiTimerDisplay");
  Require(_uiUpgradesWindow, "_uiUpgradesWindow");
  Require(_uiExperienceDisplay, "_uiExperienceDisplay");
  Require(_uiLevelLoseWindow, "_uiLevelLoseWindow");
  Require(_uiWaveCompletedWindow, "_uiWaveCompletedWindow");
  Require(_uiLevelCompletedWindow, "_uiLevelCompletedWindow");
  Require(_uiSiegeCompletedWindow, "_uiSiegeCompletedWindow");
  Require(_markersRoot, "_markersRoot");
  Require(_uiPlayerMoneyDisplay, "_uiPlayerMoneyDisplay");
  Require(_uiPlayerWoodDisplay, "_uiPlayerWoodDisplay");
  Require(_uiPlayerRockDisplay, "_uiPlayerRockDisplay");
  Require(_uiPlayerIronDisplay, "_uiPlayerIronDisplay");
  Require(_buildingsContainer, "_buildingsContainer");

  // Without a hero nothing of the game works, so a wrong template stops the start-up here.
  const Units::Base::Unit* heroTemplate = playerConfig.Template();
  // Null is tested apart from the type because dynamic_cast also gives null for a null pointer,
  // and the second message reads the template's name.
  if (!heroTemplate)
    throw engine::EngineError("GameBootstrapper: PlayerConfig '" + playerConfig.name() + "' has no hero template");
  if (!dynamic_cast<const HeroUnit*>(heroTemplate))
    throw engine::EngineError("GameBootstrapper: the hero template '" + heroTemplate->gameObject()->name() +
                              "' of PlayerConfig '" + playerConfig.name() + "' is not a PlayerUnit");
}

// Writes progress keys through GameProgression and leaves the building objects themselves alone,
// hence const. A building with both keys gets four writes; one with a key but no zone gets two and
// a warning; one with neither gets two warnings and no write.
void GameBootstrapper::UnlockAllBuildings() const {
  for (const Buildings::Base::Building* building : _buildingsContainer->AllBuildings()) {
    const Progression::SaveKey* buildingKey = building->SaveKey();
    const TowerDefence::Triggers::PurchaseTrigger* zone = building->PurchaseTrigger();
    // A missing zone and a zone without a key both end up as a null key, so one test below covers
    // the two cases.
    const Progression::SaveKey* zoneKey = zone ? zone->SaveKey() : nullptr;
    if (!buildingKey)
      engine::Debug::LogWarning("GameBootstrapper: building '" + building->name() + "' has no save key; it stays locked",
                                building);
    // A building without a pay-in zone still gets its own keys.
    if (!zoneKey)
      engine::Debug::LogWarning("GameBootstrapper: building '" + building->name() +
                                    "' has no pay-in zone with a save key; only the building's keys are written",
                                building);
    // Building and zone are both unlocked before either is marked as purchased.
    if (buildingKey) GameProgression::SetUnlocked(*buildingKey);
    if (zoneKey) GameProgression::SetUnlocked(*zoneKey);
    if (buildingKey) GameProgression::SetPurchased(*buildingKey);
    if (zoneKey) GameProgression::SetPurchased(*zoneKey);
  }
}

// The money display is left out on purpose of the list and stays as the scene has it. The fields
// are dereferenced directly, so CheckFields must have passed.
void GameBootstrapper::PrepareScene() const {
  SetInactive(*_uiPlayerWoodDisplay);
  SetInactive(*_uiPlayerIronDisplay);
  SetInactive(*_uiPlayerRockDisplay);
  SetInactive(*_uiTimerDisplay);
  SetInactive(*_uiLevelLoseWindow);
  SetInactive(*_uiWaveCompletedWindow);
  SetInactive(*_uiLevelCompletedWindow);
  SetInactive(*_uiSiegeCompletedWindow);
}

// The cast repeats the one CheckFields has already tested. The hero is made without injection at
// this point, because no container exists; OnContainerCreated injects it later.
void GameBootstrapper::InitPlayer() {
  auto* heroTemplate = dynamic_cast<HeroUnit*>(_playerConfig->Template());
  HeroUnit* hero = engine::Instantiate(heroTemplate, _spawnPoint->transform()->position(), engine::Quaternion::identity);
  if (!hero) throw engine::EngineError("GameBootstrapper: the hero could not be made from its template");
  // Must be set before the experience handler is called below, since the handler reads the hero
  // from this field and returns at once if it is empty.
  _playerUnit = hero;
  _experienceChanged = hero->Experience().ValueChanged.Subscribe(this, &GameBootstrapper::UpdatePlayerExperienceDisplay);
  // Subscribing alone reports only later changes, so the handler is called once by hand to show
  // the starting value.
  UpdatePlayerExperienceDisplay(hero->Experience().CurrentValue());
  _fillPlayerHealthDisplay->UpdateImmediate(hero->Health());
  _uiExperienceDisplay->UpdateImmediate(hero->Experience());
}

// Registers three kinds of service: objects that already exist, components looked up in the scene
// hierarchy, and types the container creates itself. OnContainerCreated resolves several of them,
// so removing a registration here can break the start-up there.
void GameBootstrapper::RegisterServices(engine::ContainerBuilder& builder) {
  GameSettings& gameSettings = *_gameSettings;
  auto uiPlayerResources = std::make_shared<UI::UiPlayerResources>(
      _uiPlayerMoneyDisplay.Get(), _uiPlayerWoodDisplay.Get(), _uiPlayerRockDisplay.Get(), _uiPlayerIronDisplay.Get());
  // Takes the hero's pointer at construction, so the hero must already have been made.
  auto markersManager =
      std::make_shared<Markers::MarkersManager>(_markersRoot.Get(), gameSettings.MarkerTemplates(), _playerUnit.Get());

  builder.RegisterInstance(uiPlayerResources);
  builder.RegisterInstance(_uiTimerDisplay);
  builder.RegisterInstance(_playerUnit);
  builder.RegisterInstance(_fillPlayerHealthDisplay);
  // Registers a copy of the list under the vector type itself. The copied elements are references,
  // so the level configs are not duplicated.
  builder.RegisterInstance(std::vector<engine::Ref<Levels::LevelConfig>>(gameSettings.AllLevels()));
  builder.RegisterInstance(gameSettings.MinionTemplates());
  builder.RegisterInstance(_uiUpgradesWindow);
  builder.RegisterInstance(_uiExperienceDisplay);
  builder.RegisterInstance(_uiLevelLoseWindow);
  builder.RegisterInstance(_uiWaveCompletedWindow);
  builder.RegisterInstance(_uiLevelCompletedWindow);
  builder.RegisterInstance(_uiSiegeCompletedWindow);
  builder.RegisterInstance(markersManager);

  builder.RegisterComponentInHierarchy<engine::Joystick>();
  builder.RegisterComponentInHierarchy<Units::Spawner::EnemySpawner>();
  builder.RegisterComponentInHierarchy<TowerDefence::Triggers::SkipTimerTrigger>();
  builder.RegisterComponentInHierarchy<TowerDefence::Triggers::TowerDefenceTrigger>();
  builder.RegisterComponentInHierarchy<Units::Spawner::EnemySpawnPoints>();
  builder.RegisterComponentInHierarchy<Units::Spawner::EnemyRunAwayPoints>();
  builder.RegisterComponentInHierarchy<Buildings::BuildingsContainer>();
  builder.RegisterComponentInHierarchy<Buildings::ResourceContainers>();
  builder.RegisterComponentInHierarchy<Sources::SourcesContainer>();
  builder.RegisterComponentInHierarchy<TowerDefence::Triggers::SetTowerDefenceTriggerActive>();
  builder.RegisterComponentInHierarchy<UI::Upgrades::UiUpgradeWindow>();
  builder.RegisterComponentInHierarchy<Sieges::InvokeEnemySiege>();
  builder.RegisterComponentInHierarchy<Minions::MinionAwaitingPoints>();
  builder.RegisterComponentInHierarchy<Buildings::Warehouses::WarehouseShowSourcesPoints>();
  builder.RegisterComponentInHierarchy<Buildings::UI::UiUpgradeResourceContainerWindow>();
  builder.RegisterComponentInHierarchy<UI::Upgrades::UpgradesCanvas>();
  builder.RegisterComponentInHierarchy<TowerDefence::UI::UiLevelProgression>();
  builder.RegisterComponentInHierarchy<Scene::Fog::FogManager>();
  builder.RegisterComponentInHierarchy<Units::Player::UiStackMaxDisplayRoot>();
  builder.RegisterComponentInHierarchy<UI::UiTutorialMessage>();
  builder.RegisterComponentInHierarchy<QuestSystem::QuestsContainer>();
  builder.RegisterComponentInHierarchy<Sieges::DemonstrateFirstStealing>();

  builder.Register<Units::Spawner::EnemyFactory>(engine::Lifetime::Scoped);
  builder.Register<Sieges::EnemySiege>(engine::Lifetime::Scoped);
  builder.Register<Minions::MinionsContainer>(engine::Lifetime::Scoped);
  // Registered under its interface, which is the type OnContainerCreated asks for.
  builder.Register<Services::InputService::JoystickInputService>(engine::Lifetime::Scoped).As<IInputService>();
  builder.Register<Levels::Game>(engine::Lifetime::Scoped);
}

// Injection comes first, so that the hero and the windows have their dependencies before the game
// enters its first state. References are checked again here because this runs later than
// CheckFields, and a scene object may have gone in between.
void GameBootstrapper::OnContainerCreated(engine::IObjectResolver& resolver) {
  HeroUnit& hero = Require(_playerUnit, "the hero");
  resolver.InjectGameObject(hero.gameObject());

  resolver.Inject(Require(_uiPlayerMoneyDisplay, "_uiPlayerMoneyDisplay"));
  resolver.Inject(Require(_uiPlayerWoodDisplay, "_uiPlayerWoodDisplay"));
  resolver.Inject(Require(_uiPlayerRockDisplay, "_uiPlayerRockDisplay"));
  resolver.Inject(Require(_uiPlayerIronDisplay, "_uiPlayerIronDisplay"));
  resolver.Inject(Require(_uiUpgradesWindow, "_uiUpgradesWindow"));
  resolver.Inject(Require(_uiLevelLoseWindow, "_uiLevelLoseWindow"));
  resolver.Inject(Require(_uiWaveCompletedWindow, "_uiWaveCompletedWindow"));
  resolver.Inject(Require(_uiLevelCompletedWindow, "_uiLevelCompletedWindow"));
  resolver.Inject(Require(_uiSiegeCompletedWindow, "_uiSiegeCompletedWindow"));

  Require(_uiExperienceDisplay, "_uiExperienceDisplay").Init();

  // Only a player with no selected weapon gets the default one; an existing choice is left as it
  // is. A missing default is logged and the start-up goes on without a selected weapon.
  if (!GameProgression::HasSelectedWeapon()) {
    const Weapons::Weapon* defaultWeapon = resolver.Resolve<GameSettings>().DefaultWeaponTemplate();
    if (defaultWeapon) {
      GameProgression::SetWeaponUnlocked(*defaultWeapon);
      GameProgression::SetWeaponPurchased(*defaultWeapon);
      GameProgression::SelectWeapon(*defaultWeapon);
    } else {
      engine::Debug::LogError("GameBootstrapper: GameSettings has no default weapon template; no weapon is selected", this);
    }
  }

  CameraService& cameraService = resolver.Resolve<CameraService>();
  // Until this is set, Update runs the hero but leaves the camera alone.
  _cameraService = &cameraService;
  cameraService.SetTarget(hero.transform());
  cameraService.ResetDemonstrationCamera();
  cameraService.SetZoom(_gameSettings->DefaultZoom());
  // Applies the zoom set just above at once, so the scene opens at the default zoom instead of
  // easing toward it. With easing switched off in the settings, this immediate step is what moves
  // the zoom at all.
  cameraService.LerpZoomImmediate();

  resolver.Resolve<Units::Spawner::EnemySpawnPoints>().ReportMissingKeys(*_gameSettings);
  resolver.Resolve<Levels::Game>().StateMachine().SetState<Levels::States::IdleState>();
  // This trigger is reached through the container because the bootstrapper has no field for it, so
  // PrepareScene cannot hide it with the rest.
  SetInactive(resolver.Resolve<TowerDefence::Triggers::SkipTimerTrigger>());
  resolver.Resolve<Minions::MinionsContainer>().Initialize();
  resolver.Resolve<Scene::Fog::FogManager>().SetDefaultFogImmediate();

  // Stored before the two subscriptions below, whose handlers do nothing while it is null.
  _inputService = &resolver.Resolve<IInputService>();
  _demonstrationStarted = cameraService.DemonstrationStarted.Subscribe([this] {
    // EnableInput lifts the block under this same InputBlocker value, so the two must stay
    // matched.
    if (_inputService) _inputService->DisableInput(InputBlocker::CameraDemonstration);
  });
  _demonstrationFinished = cameraService.DemonstrationFinished.Subscribe(this, &GameBootstrapper::EnableInput);

  // These start after the demonstration events are connected, so a camera demonstration begun by
  // one of them already blocks input.
  resolver.Resolve<TowerDefence::Triggers::SetTowerDefenceTriggerActive>().Init();
  resolver.Resolve<Buildings::ResourceContainers>().Init();
  resolver.Resolve<TowerDefence::Triggers::TowerDefenceTrigger>().CreateRoot();
}

// The hero runs first, so the camera works with the state the hero has in this frame. The early
// return sits after the hero's step, so a missing camera does not stop the hero.
void GameBootstrapper::Update() {
  const float deltaTime = engine::Time::deltaTime();
  if (HeroUnit* hero = _playerUnit.Get()) hero->Run(deltaTime);
  // The camera service belongs to the parent scope; once that is gone there is no camera to drive.
  const LifetimeScope* parentScope = parent();
  // The stored pointer alone does not show whether the service still exists, so the parent scope
  // is checked as well before it is used.
  if (!_cameraService || !parentScope || !parentScope->built()) return;
  _cameraService->HandleDemonstrationRequests(deltaTime);
  _cameraService->LerpZoom(deltaTime);
  _cameraService->ManualUpdate();
}

void GameBootstrapper::OnDestroy() {
  LifetimeScope::OnDestroy();
  _experienceChanged.Disconnect();
  _demonstrationStarted.Disconnect();
  _demonstrationFinished.Disconnect();
  // Cleared so that a late Update or EnableInput call takes its early return instead of using a
  // destroyed service.
  _inputService = nullptr;
  _cameraService = nullptr;
}

// With two demonstrations running, the end of the first leaves a count of 1 and input stays
// blocked; the end of the second leaves 0 and input returns. This needs the service to lower its
// count before it raises the event.
void GameBootstrapper::EnableInput() {
  if (!_inputService || !_cameraService) return;
  if (_cameraService->DemonstrationCount() <= 0) _inputService->EnableInput(InputBlocker::CameraDemonstration);
}

// Called by the hero's event and once directly from InitPlayer. Each reference is tested by
// itself, so a window or display that is already gone is skipped without an error.
void GameBootstrapper::UpdatePlayerExperienceDisplay(float) {
  HeroUnit* hero = _playerUnit.Get();
  if (!hero) return;
  const Abilities::Experience& experience = hero->Experience();
  // The test is exact equality: at 10 of 10 the upgrades window opens, at 9 of 10 only the display
  // is redrawn. It relies on the value landing on the maximum, not passing it.
  if (experience.CurrentValue() == experience.MaxValue()) {
    if (UI::UiTemporaryUpgradesWindow* window = _uiUpgradesWindow.Get()) window->Open();
  }
  if (UI::UiPlayerExperienceDisplay* display = _uiExperienceDisplay.Get()) display->UpdateDisplay(experience);
}

}  // namespace Scripts::Core
