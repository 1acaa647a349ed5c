/*
 * Fills a ring while the hero stays in the zone, then sets the tower-defence state and hides the
 * zone. Control runs from OnPlayerStay to OnFilled, through the end of a pop tween, to
 * StartTowerDefence. _isActive says whether the zone is offered and _enterTowerDefence whether it
 * has been filled; the show and hide tweens reset the second through their callbacks, so the order
 * of flag changes and tween kills matters. Construct must run before the rest, and the siege
 * driver is known from Start on.
 */
#include "Scripts/TowerDefence/Triggers/TowerDefenceTrigger.h"

#include <algorithm>

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/States/TowerDefenceState.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Sieges/InvokeEnemySiege.h"

namespace Scripts::TowerDefence::Triggers {

using Animations::AnimationShortCuts;
using Core::Extensions::DelayExtensions;
using Core::Services::Haptic::Haptic;

void TowerDefenceTrigger::Construct(Levels::Game& game, Core::Services::Haptic::HapticService& hapticService,
                                    engine::IObjectResolver& objectResolver,
                                    Core::Services::CameraService::CameraService& cameraService) {
  _game = &game;
  _hapticService = &hapticService;
  _objectResolver = &objectResolver;
  _cameraService = &cameraService;
  _collider = gameObject()->GetComponent<engine::Collider>();
  // Must be read at full size: the pops and the show animation use this scale.
  _regularScale = transform()->localScale();
  gameObject()->SetActive(true);
  _isActive = true;
  _cancellationToken = destroyCancellationToken();
  UpdateTitle();
}

void TowerDefenceTrigger::Start() {
  if (_objectResolver) _invokeEnemySiege = &_objectResolver->Resolve<Sieges::InvokeEnemySiege>();
  _objectResolver = nullptr;
}

void TowerDefenceTrigger::CreateRoot() {
  engine::GameObject* root = engine::GameObject::CreateInScene("Tower Defence Trigger Root", gameObject()->scene());
  _root = root->transform();
  transform()->SetParent(root->transform(), true);
}

void TowerDefenceTrigger::UpdateTitle() {
  // With 3 levels passed and the default title this reads "Start wave 4".
  if (engine::TextLabel* label = _startWaveText.Get())
    label->SetText(_triggerTitle + " " + std::to_string(Progression::GameProgression::PassedLevelsCount() + 1));
}

engine::Tween TowerDefenceTrigger::Pop() {
  return AnimationShortCuts::PopEffect(transform(), _regularScale, 1.1f, 0.1f, true, 2, engine::Ease::InOutCirc);
}

void TowerDefenceTrigger::OnPlayerEnter(HeroUnit&) { Pop(); }

void TowerDefenceTrigger::OnPlayerStay(HeroUnit&) {
  // Without this the full timer would call OnFilled again on each following frame.
  if (_enterTowerDefence) return;
  if (_cameraService && (_cameraService->HasDelayedDemonstrations() || _cameraService->InDemonstration())) {
    // Set anew on each frame of a demonstration, so the second counts from its end. It runs down
    // only while the hero is in the zone.
    _delay = 1;
    return;
  }
  const float deltaTime = engine::Time::deltaTime();
  if (_delay > 0) {
    _delay -= deltaTime;
    return;
  }
  _elapsedTime += deltaTime;
  _elapsedHapticTime += deltaTime;
  const Core::GameSettings* settings = _gameSettings.Get();
  if (settings && _elapsedHapticTime >= settings->HapticSettings().HapticCooldown()) {
    _elapsedHapticTime = 0;
    PerformHaptic(settings->HapticSettings().OnStayingInTowerDefenceTrigger());
  }
  if (_elapsedTime >= _fillDuration) OnFilled();
}

void TowerDefenceTrigger::OnUpdate() {
  if (!IsPlayerInTrigger()) {
    _elapsedHapticTime = 0;
    // With a fill time of 1 s, a ring at 0.6 s left alone for 0.4 s drops to 0.2 s. The clamp
    // below stops it at 0.
    _elapsedTime -= engine::Time::deltaTime();
  }
  _elapsedTime = std::clamp(_elapsedTime, 0.0f, _fillDuration);
  if (_enterTowerDefence) return;
  // A fill time of 0 shows a full ring and avoids dividing by zero.
  if (engine::Image* fill = _enterTriggerFill.Get()) fill->SetFillAmount(_fillDuration > 0 ? _elapsedTime / _fillDuration : 1);
}

void TowerDefenceTrigger::OnFilled() {
  // Off before the pop and the start delay, so the countdown stands still through both.
  SetSiegeCountdownEnabled(false);
  if (const Core::GameSettings* settings = _gameSettings.Get())
    PerformHaptic(settings->HapticSettings().OnTowerDefenceTriggerFilled());
  _elapsedHapticTime = 0;
  // Blocks further filling and keeps OnUpdate from redrawing the ring, which stays full until the
  // flag is cleared.
  _enterTowerDefence = true;
  if (engine::Image* fill = _enterTriggerFill.Get()) fill->SetFillAmount(1);
  engine::Ref<TowerDefenceTrigger> self(this);
  // Killed or completed alike; the zone's destruction ends the tween too, and then nothing starts.
  Pop().OnKill([self] {
    TowerDefenceTrigger* zone = self.Get();
    if (!zone || zone->_cancellationToken.IsCancellationRequested()) return;
    zone->StartTowerDefence(zone->_cancellationToken).Forget();
  });
  // Raised when the ring is full; the level starts later, after the pop and
  // _startTowerDefenceDelay.
  TriggerFilled.Invoke();
}

engine::Task<void> TowerDefenceTrigger::StartTowerDefence(engine::CancellationToken token) {
  if (_startTowerDefenceDelay > 0) {
    // A named local: g++ 12 mishandles this await inside the condition.
    const bool cancelled = co_await DelayExtensions::DelayCancelled(_startTowerDefenceDelay, token);
    if (cancelled) co_return;
  }
  // The state changes before the zone is hidden. SetTowerDefenceTriggerActive leaves the zone
  // alone in this state, so the hiding is done here.
  if (_game) _game->StateMachine().SetState<Levels::States::TowerDefenceState>();
  DisableTrigger();
  SetSiegeCountdownEnabled(true);
}

void TowerDefenceTrigger::EnableTrigger() {
  if (_isActive) return;
  _isActive = true;
  _elapsedTime = 0;
  UpdateTitle();
  gameObject()->SetActive(true);
  // Must follow the change of _isActive: killing the pop of a hide runs its OnKill, which clears
  // _enterTowerDefence only if the zone is active again.
  engine::Tween::Kill(transform());
  engine::Ref<engine::Collider> collider = _collider;
  AnimationShortCuts::EnableAnimationRelative(transform(), _regularScale, 0.4f).OnComplete([collider] {
    if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
  });
}

void TowerDefenceTrigger::DisableTrigger() {
  if (!_isActive) return;
  _isActive = false;
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
  // Also ends a scale-in still running, whose completion would switch the collider back on.
  engine::Tween::Kill(transform());
  engine::Ref<TowerDefenceTrigger> self(this);
  Pop()
      .OnComplete([self] {
        TowerDefenceTrigger* zone = self.Get();
        if (!zone) return;
        // The timer and the flag are reset when the scale-out ends, so the ring does not visibly
        // empty while the zone shrinks.
        AnimationShortCuts::DisableAnimation(zone->transform(), 0.3f).OnKill([self] {
          if (TowerDefenceTrigger* z = self.Get()) {
            z->_elapsedTime = 0;
            z->_enterTowerDefence = false;
          }
        });
      })
      .OnKill([self] {
        // A show during the pop killed it: the zone is offered again, unfilled.
        if (TowerDefenceTrigger* zone = self.Get(); zone && zone->_isActive) zone->_enterTowerDefence = false;
      });
}

void TowerDefenceTrigger::EnableTriggerImmediate() {
  _isActive = true;
  // Needed because DisableTriggerImmediate leaves the scale at zero.
  transform()->SetLocalScale(_regularScale);
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(true);
  gameObject()->SetActive(true);
}

void TowerDefenceTrigger::DisableTriggerImmediate() {
  _isActive = false;
  transform()->SetLocalScale(engine::Vector3::zero);
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(false);
  gameObject()->SetActive(false);
}

void TowerDefenceTrigger::SetSiegeCountdownEnabled(bool enabled) {
  // Does nothing until Start has found the siege driver.
  if (Sieges::InvokeEnemySiege* siege = _invokeEnemySiege.Get()) siege->SetEnabled(enabled);
}

void TowerDefenceTrigger::PerformHaptic(Haptic haptic) {
  if (_hapticService) _hapticService->PerformHaptic(haptic);
}

}  // namespace Scripts::TowerDefence::Triggers
