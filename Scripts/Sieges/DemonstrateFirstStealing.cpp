/*
 * Waits for the first theft, then plays a one-time camera demonstration as a coroutine. Construct
 * must run first: it stores the collaborators and subscribes to the theft event. The handler
 * records the theft, freezes its position and starts Demonstrate. That routine hides the banner,
 * blocks the hero's weapon, shows the point, then puts things back, leaving at once if the
 * component's destroy token fires during a wait.
 */
#include "Scripts/Sieges/DemonstrateFirstStealing.h"

#include "Engine/CameraRig/VirtualCamera.h"
#include "Engine/Content/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Progression/EventsHolder.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/PrefsExt.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Sieges {

using Core::Extensions::DelayExtensions;
using Progression::GameProgression;
using Progression::PrefsExt;

void DemonstrateFirstStealing::Construct(Core::Services::CameraService::CameraService& cameraService,
                                         UI::UiTutorialMessage& uiTutorialMessage, Markers::MarkersManager& markersManager,
                                         Units::Player::PlayerUnit& playerUnit) {
  _cameraService = &cameraService;
  _uiTutorialMessage = &uiTutorialMessage;
  _markersManager = &markersManager;
  _playerUnit = &playerUnit;
  _cancellationToken = destroyCancellationToken();

  _wasDemonstrated = PrefsExt::GetBool(GameProgression::FirstStealingDemonstratedKey, false);
  if (_wasDemonstrated || !_isEnabled) {
    engine::Object::Destroy(this);
    return;
  }
  _stealingPerformed =
      Progression::EventsHolder::StealingPerformed().Subscribe(this, &DemonstrateFirstStealing::OnStealingPerformed);
}

// The saved flag is written before any wait, so a demonstration cut short is not played again in a
// later session.
void DemonstrateFirstStealing::OnStealingPerformed(Units::EnemyUnit& enemy) {
  PrefsExt::SetBool(GameProgression::FirstStealingDemonstratedKey, true);
  // A second theft before the first one's demonstration got going shows nothing more.
  if (_wasDemonstrated) return;
  // The camera is aimed at this point and not at the enemy, so the shot stays on the theft's place
  // even if the thief moves on or disappears during the delay.
  if (engine::Transform* point = _demonstrationCachedPoint.Get()) point->SetPosition(enemy.transform()->position());
  _wasDemonstrated = true;
  if (_markersManager) _markersManager->DisableAllMarkers();
  _stealingPerformed.Disconnect();
  Demonstrate(_cancellationToken).Forget();
}

engine::Task<void> DemonstrateFirstStealing::Demonstrate(engine::CancellationToken token) {
  // Named locals: g++ 12 mishandles an await inside a condition.
  const bool delayCancelled = co_await DelayExtensions::DelayCancelled(_delay, token);
  if (delayCancelled) co_return;

  UI::UiTutorialMessage* banner = _uiTutorialMessage.Get();
  // An empty string here means there was no visible banner text to bring back.
  const std::string rememberedMessage = banner && banner->IsActive() ? banner->GetMessage() : std::string();
  const engine::TextLabel* bannerTitle = banner ? banner->Title() : nullptr;
  const engine::Color rememberedColor = bannerTitle ? bannerTitle->color() : engine::Color::white;

  if (UI::UiTutorialMessage* messageTemplate = _messageTemplate.Get()) {
    UI::UiTutorialMessage* message = engine::Instantiate(messageTemplate, _messageRoot.Get());
    _currentMessage = message;
    message->Init();
    message->ShowMessage(message->GetMessage());
  }
  if (banner) banner->HideMessage();
  _cameraService->SetDemonstrationCameraOffset(_cameraFollowOffset);
  _cameraService->SetBlendTime(_blendTime);
  SetWeaponAttackAllowed(false);

  co_await _cameraService->ShowAsync(_demonstrationCachedPoint, token, _showTime);
  // ShowAsync's result carries no cancel flag here, so the token is checked before any member is
  // touched again.
  if (token.IsCancellationRequested()) co_return;
  const bool blendCancelled = co_await DelayExtensions::DelayCancelled(_cameraService->GetBlendTime(), token);
  if (blendCancelled) co_return;

  // Fetched afresh because the banner may have been destroyed during the waits.
  banner = _uiTutorialMessage.Get();
  // The old text returns only if the banner is still hidden and still holds it. If another message
  // was set or shown meanwhile, that one is left alone.
  if (banner && !banner->IsActive() && !rememberedMessage.empty() && banner->GetMessage() == rememberedMessage) {
    if (engine::TextLabel* title = banner->Title()) title->SetColor(rememberedColor);
    banner->ShowMessage(rememberedMessage);
  }
  SetWeaponAttackAllowed(true);
  _cameraService->SetDemonstrationCameraDefaultOffset();
  if (_markersManager) _markersManager->EnableAllMarkers();
  if (UI::UiTutorialMessage* message = _currentMessage.Get()) {
    // The callback holds a Ref and not a raw pointer, so it finds null if the message object is
    // gone before hiding ends.
    engine::Ref<engine::GameObject> object(message->gameObject());
    message->HideMessage([object] {
      if (engine::GameObject* o = object.Get()) engine::Object::Destroy(o);
    });
  }
}

// Does nothing when the hero is gone or unarmed; CurrentWeapon is reached only after HasWeapon.
void DemonstrateFirstStealing::SetWeaponAttackAllowed(bool allowed) {
  Units::Player::PlayerUnit* hero = _playerUnit.Get();
  if (!hero || !hero->WeaponAttack().HasWeapon()) return;
  hero->WeaponAttack().CurrentWeapon()->SetIsAttackAllowed(allowed);
}

}  // namespace Scripts::Sieges
