/*
 * Plays the camera tour as a coroutine that holds only values, a token and services, not the
 * component. ShowSources blocks input and the siege count, waits, moves the camera, and gives both
 * back in steps as the view returns. UnlockSourcesAfter runs beside it on the same token, so
 * cancelling stops both.
 */
#include "Scripts/TowerDefence/Triggers/Callbacks/ShowSourcesOnPurchaseCallback.h"

#include "Scripts/Buildings/Warehouses/WarehouseShowSourcesPoints.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Core/Services/CameraService/CameraService.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/Sieges/InvokeEnemySiege.h"
#include "Scripts/Sources/Source.h"
#include "Scripts/Sources/SourcesContainer.h"

namespace Scripts::TowerDefence::Triggers {

using Core::Extensions::DelayExtensions;
using Core::Services::InputService::Interfaces::InputBlocker;

void ShowSourcesOnPurchaseCallback::Awake() {
  // The tour belongs to the building: it ends with it, not with the zone, which goes at the purchase.
  if (Buildings::Base::Building* building = _building.Get()) _cancellationToken = building->destroyCancellationToken();
  else _cancellationToken = destroyCancellationToken();
}

void ShowSourcesOnPurchaseCallback::OnPurchasingCompleted() {
  if (engine::IObjectResolver* resolver = GetObjectResolver())
    ShowSources(resolver, _resourceType, _delay, _duration, _cameraBlendTime, _cancellationToken).Forget();
}

engine::Task<void> ShowSourcesOnPurchaseCallback::UnlockSourcesAfter(engine::IObjectResolver* resolver,
                                                                      Money::ResourceType resourceType, float delay,
                                                                      engine::CancellationToken token) {
  // The sources are looked up only after the wait, so the list is the one current at that moment.
  const bool cancelled = co_await DelayExtensions::DelayCancelled(delay, token);
  if (cancelled) co_return;
  for (Sources::Source* source : resolver->Resolve<Sources::SourcesContainer>().GetSources(resourceType)) source->Unlock();
}

engine::Task<void> ShowSourcesOnPurchaseCallback::ShowSources(engine::IObjectResolver* resolver,
                                                               Money::ResourceType resourceType, float delay,
                                                               float duration, float blendTime,
                                                               engine::CancellationToken token) {
  auto& cameraService = resolver->Resolve<Core::Services::CameraService::CameraService>();
  auto& input = resolver->Resolve<Core::Services::InputService::Interfaces::IInputService>();
  // Held as a Ref because it is used again after several waits, when the siege object may be gone.
  engine::Ref<Sieges::InvokeEnemySiege> siege(&resolver->Resolve<Sieges::InvokeEnemySiege>());
  engine::Ref<engine::Transform> point(
      resolver->Resolve<Buildings::Warehouses::WarehouseShowSourcesPoints>().GetPoint(resourceType));

  input.DisableInput(InputBlocker::CameraDemonstration);
  // A count and not a flag, so tours can overlap: with two running, the first to finish takes it
  // from 2 to 1 and the siege stays held.
  siege->BlockSiegeCount += 1;
  const bool delayCancelled = co_await DelayExtensions::DelayCancelled(delay, token);
  if (delayCancelled) co_return;

  cameraService.SetBlendTime(blendTime);
  // Not awaited: its delay has to run during the camera's blend, so that with the default 1 s the
  // sources unlock as the blend ends.
  UnlockSourcesAfter(resolver, resourceType, blendTime, token).Forget();
  co_await cameraService.ShowAsync(point, token, duration);
  if (token.IsCancellationRequested()) co_return;

  // The blend time is split in two: with 1 s, input returns after 0.75 s and the siege hold is
  // released 0.25 s later.
  const bool blendCancelled = co_await DelayExtensions::DelayCancelled(0.75f * blendTime, token);
  if (blendCancelled) co_return;
  // If another demonstration has begun meanwhile, input stays blocked for it.
  if (!cameraService.InDemonstration()) input.EnableInput(InputBlocker::CameraDemonstration);
  const bool restCancelled = co_await DelayExtensions::DelayCancelled(0.25f * blendTime, token);
  if (restCancelled) co_return;
  // The test for a positive count keeps it from dropping below zero.
  if (Sieges::InvokeEnemySiege* s = siege.Get(); s && s->BlockSiegeCount > 0) s->BlockSiegeCount -= 1;
  // Another demonstration in progress keeps the blend time it is using.
  if (!cameraService.InDemonstration()) cameraService.SetDefaultBlendTime();
}

}  // namespace Scripts::TowerDefence::Triggers
