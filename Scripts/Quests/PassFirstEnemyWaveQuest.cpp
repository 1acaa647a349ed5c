/*
 * Leads the player through one tower-defence level with an overriding config, with camera shots
 * along the way. Prepare needs stock in a warehouse, or hands the chain to the fallback quest; it
 * then points at the start trigger and subscribes to the level events. Filling the trigger plays
 * the shot of the enemies, and the end of the level, won or lost, stores the progress. ShowSources
 * plays the second shot, brings in the wood sources and completes the quest. Both shots are
 * coroutines tied to the quest's destroy token.
 */
#include "Scripts/Quests/PassFirstEnemyWaveQuest.h"

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Core/Debug.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Tween/Ease.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Core/QuestSystem/QuestProgression.h"
#include "Scripts/Core/QuestSystem/QuestsContainer.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/States/TowerDefenceState.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"
#include "Scripts/UI/UiTutorialMessage.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Quests {

void PassFirstEnemyWaveQuest::InjectDependencies(engine::IObjectResolver& resolver) { resolver.InjectConstruct(*this); }

using Core::QuestSystem::QuestProgression;
using Core::Services::CameraService::HandleCallback;

namespace {
constexpr float kShowTime = 1.0f;
constexpr float kShowBlendTime = 1.0f;
}  // namespace

void PassFirstEnemyWaveQuest::Construct(Units::Player::PlayerUnit& playerUnit, UI::UiTutorialMessage& tutorialMessage,
                                        Levels::Game& game, Buildings::ResourceContainers& resourceContainers,
                                        Core::QuestSystem::QuestsContainer& questsContainer,
                                        TowerDefence::Triggers::TowerDefenceTrigger& towerDefenceTrigger,
                                        Core::Services::CameraService::CameraService& cameraService,
                                        Markers::MarkersManager& markersManager,
                                        Sources::SourcesContainer& sourcesContainer) {
  _playerUnit = &playerUnit;
  _tutorialMessage = &tutorialMessage;
  _game = &game;
  _resourceContainers = &resourceContainers;
  _questsContainer = &questsContainer;
  _towerDefenceTrigger = &towerDefenceTrigger;
  _cameraService = &cameraService;
  _markersManager = &markersManager;
  _sourcesContainer = &sourcesContainer;
}

void PassFirstEnemyWaveQuest::OnInitialize() {
  if (_game) _towerDefenceState = &_game->TowerDefenceGameState();
}

void PassFirstEnemyWaveQuest::Prepare() {
  if (_prepared) return;
  Buildings::ResourceContainers* resourceContainers = _resourceContainers.Get();
  if (resourceContainers && !resourceContainers->CheckForResourcesInWarehouses()) {
    // The player has to restock first: the chain goes back to the fallback quest.
    QuestBehaviour* fallback = _questOnNoResources.Get();
    if (!fallback || fallback == this) {
      engine::Debug::LogError("PassFirstEnemyWaveQuest '" + name() + "': _questOnNoResources is not an earlier quest", this);
      return;
    }
    if (Core::QuestSystem::QuestsContainer* container = _questsContainer.Get()) container->DisposeQuests(*fallback, *this);
    fallback->StartQuest();
    return;
  }

  // Set after the stock check: a call that went to the fallback leaves it false, so the quest can
  // be prepared again once there is stock.
  _prepared = true;
  if (_towerDefenceState) {
    // The level state belongs to the game, not to this quest, so the override stays until
    // DisposeQuest turns it off.
    _towerDefenceState->SetOverrideLevel(true);
    _towerDefenceState->SetOverridenLevel(_levelConfig.Get());
  }
  TowerDefence::Triggers::TowerDefenceTrigger* trigger = _towerDefenceTrigger.Get();
  if (Units::Player::PlayerUnit* hero = _playerUnit.Get())
    if (Units::Player::PlayerMarker* marker = hero->Marker()) {
      marker->SetTarget(trigger ? trigger->transform() : nullptr);
      marker->Show();
    }
  if (UI::UiTutorialMessage* banner = _tutorialMessage.Get()) banner->ShowMessage(_awaitingPlayerText);

  _connections.Clear();
  if (trigger) _connections += trigger->TriggerFilled.Subscribe(this, &PassFirstEnemyWaveQuest::OnTriggerFilled);
  if (_towerDefenceState) {
    _connections += _towerDefenceState->LevelWin.Subscribe(this, &PassFirstEnemyWaveQuest::OnLevelOver);
    // A loss goes to the same handler as a win, so the quest counts as passed whatever the result.
    _connections += _towerDefenceState->LevelLose.Subscribe(this, &PassFirstEnemyWaveQuest::OnLevelOver);
    _connections +=
        _towerDefenceState->LevelWinWindowClosed.Subscribe(this, &PassFirstEnemyWaveQuest::OnLevelWindowClosed);
    _connections +=
        _towerDefenceState->LevelLoseWindowClosed.Subscribe(this, &PassFirstEnemyWaveQuest::OnLevelWindowClosed);
  }
}

// The event handler cannot wait, so the coroutine is started and let go; the destroy token ends it
// if the quest goes away mid-shot.
void PassFirstEnemyWaveQuest::OnTriggerFilled() { ShowEnemies(destroyCancellationToken()).Forget(); }

engine::Task<void> PassFirstEnemyWaveQuest::ShowEnemies(engine::CancellationToken token) {
  if (_markersManager) _markersManager->DisableAllMarkers();
  if (Units::Player::PlayerUnit* hero = _playerUnit.Get())
    if (Units::Player::PlayerMarker* marker = hero->Marker()) marker->UnsetTarget();
  // Set before ShowAsync, and read back below as the length of the wait after the shot.
  if (_cameraService) _cameraService->SetBlendTime(kShowBlendTime);
  if (UI::UiTutorialMessage* banner = _tutorialMessage.Get()) banner->HideMessage();
  if (!_cameraService) co_return;

  co_await _cameraService->ShowAsync(_showEnemiesPoint, token, kShowTime);
  // Cancellation means that the quest is being destroyed, so its members must not be touched after
  // this point.
  if (token.IsCancellationRequested()) co_return;
  // The text and the markers come back one blend time after the shot: 1 second if the service
  // still has the value set above.
  const float blendTime = _cameraService->GetBlendTime();
  const bool cancelled = co_await Core::Extensions::DelayExtensions::DelayCancelled(blendTime, token);
  if (cancelled) co_return;

  if (UI::UiTutorialMessage* banner = _tutorialMessage.Get()) banner->ShowMessage(_defenceBaseText);
  if (_markersManager) _markersManager->EnableAllMarkers();
}

void PassFirstEnemyWaveQuest::OnLevelOver() {
  // Progress is stored when the level ends, before ShowSources completes the quest, so quitting in
  // between does not lose it.
  QuestProgression::SetQuestCompleteStatus(*this, true, AnalyticsService());
  if (QuestBehaviour* next = NextQuest()) QuestProgression::SetQuestStartedStatus(*next, true);
  if (UI::UiTutorialMessage* banner = _tutorialMessage.Get()) banner->HideMessage();
}

void PassFirstEnemyWaveQuest::DisposeQuest() {
  if (_towerDefenceState) _towerDefenceState->SetOverrideLevel(false);
  _connections.Clear();
  _prepared = false;
}

void PassFirstEnemyWaveQuest::ShowSources() { ShowSourcesAsync(destroyCancellationToken()).Forget(); }

engine::Task<void> PassFirstEnemyWaveQuest::ShowSourcesAsync(engine::CancellationToken token) {
  if (!_cameraService) co_return;
  // EnableSources is handed to the service as a callback; the quest completes after the whole shot
  // has been awaited.
  co_await _cameraService->ShowAsync(_showSourcesPoint, token, kShowTime,
                                     HandleCallback<void>(this, &PassFirstEnemyWaveQuest::EnableSources));
  if (token.IsCancellationRequested()) co_return;
  CompleteQuest();
}

void PassFirstEnemyWaveQuest::EnableSources() {
  Sources::SourcesContainer* sources = _sourcesContainer.Get();
  if (!sources) return;
  for (Sources::Source* source : sources->AllWoodSources()) {
    // The lambda runs when the first tween completes, by which time the source may be destroyed.
    // It captures a handle instead of the raw pointer, so Get returns null then and the pop is
    // skipped.
    engine::Ref<engine::Transform> view(source->transform());
    Animations::AnimationShortCuts::EnableAnimation(source->transform(), engine::Vector3::one, 0.4f).OnComplete([view] {
      if (engine::Transform* t = view.Get())
        Animations::AnimationShortCuts::PopEffect(t, engine::Vector3::one, 1.1f, 0.1f, true, 6, engine::Ease::OutQuad);
    });
  }
}

}  // namespace Scripts::Quests
