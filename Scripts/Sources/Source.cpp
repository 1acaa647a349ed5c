/*
 * Moves a resource node through its stages. Init brings count, collider, view and visibility into
 * agreement, then HitAsPlayer and HitAsMinion both enter HitSource, which plays the effects,
 * advances the count, swaps the model and drops items. Once the last stage is reached, Update
 * counts time and puts the node back to stage 0. _hitCount and _canHit are shared by these paths
 * and are changed through SetHitCount, which does not touch the model, so callers follow it with
 * UpdateView.
 */
#include "Scripts/Sources/Source.h"

#include <algorithm>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/BuildingsContainer.h"
#include "Scripts/Buildings/Warehouses/Warehouse.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Money/EconomyLedger.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Tools/Tool.h"

namespace Scripts::Sources {

Units::Tools::Tool* Source::ToolTemplate() const { return _toolTemplate.Get(); }

void Source::Init(engine::IObjectResolver& resolver) {
  _hapticService = &resolver.Resolve<Core::Services::Haptic::HapticService>();
  _gameSettings = &resolver.Resolve<Core::GameSettings>();
  // Setting the count to itself looks idle, but it clamps the starting value and derives _canHit
  // and the collider from it. The index on the next line relies on that clamp.
  SetHitCount(_hitCount);
  if (!_sourceViews.empty()) UpdateView(_sourceViews[static_cast<size_t>(_hitCount)].Get());
  const Buildings::Warehouses::Warehouse* warehouse =
      resolver.Resolve<Buildings::BuildingsContainer>().GetWarehouse(_resourceType);
  const TowerDefence::Triggers::PurchaseTrigger* zone = warehouse ? warehouse->PurchaseTrigger() : nullptr;
  const Progression::SaveKey* zoneKey = zone ? zone->SaveKey() : nullptr;
  // A missing warehouse, purchase zone or save key leaves the source locked and inactive.
  _isUnlocked = zoneKey && Progression::GameProgression::IsPurchased(*zoneKey);
  gameObject()->SetActive(_isUnlocked);
  // Taken before a hit can tilt the part, since PlayHitEffects returns to this rotation.
  if (const engine::Transform* toBounce = _toBounce.Get()) _bounceRestRotation = toBounce->localRotation();
}

void Source::Unlock() {
  _isUnlocked = true;
  Animations::AnimationShortCuts::EnableAnimation(transform(), transform()->localScale(), 0.4f);
}

void Source::SetHitCount(int value) {
  const int stages = StagesCount();
  // A stored or editor count beyond the stages stays on the last one.
  _hitCount = std::clamp(value, 0, std::max(stages - 1, 0));
  _canHit = _hitCount < stages - 1;
  if (engine::Collider* collider = _collider.Get()) collider->SetEnabled(_canHit);
}

// Hides the whole series first, so at most one stage shows. A null stage leaves nothing shown and
// makes View() null.
void Source::UpdateView(SourceView* stage) {
  for (const engine::Ref<SourceView>& view : _sourceViews)
    if (SourceView* v = view.Get()) v->gameObject()->SetActive(false);
  if (stage != nullptr) stage->gameObject()->SetActive(true);
  _view = stage;
}

void Source::HitSource(Minions::Minion* minion) {
  // Played before the _canHit test, so a worn-out source still reacts to a blow but yields
  // nothing.
  PlayHitEffects();
  if (!_canHit) return;
  // Advances first, so the drops belong to the stage reached. With 3 stages, the first hit drops
  // the items of stage 1, the second those of stage 2 and raises WearOut; items set on stage 0 are
  // not dropped by a hit.
  SetHitCount(_hitCount + 1);
  if (_sourceViews.empty()) return;
  SourceView* stage = _sourceViews[static_cast<size_t>(_hitCount)].Get();
  UpdateView(stage);
  if (stage != nullptr) Drop(*stage, minion);
  if (!_canHit) WearOut.Invoke();
}

void Source::PlayHitEffects() {
  if (_hapticService && _gameSettings) _hapticService->PerformHaptic(_gameSettings->HapticSettings().OnSourceBounce());
  if (engine::Transform* toBounce = _toBounce.Get()) {
    // A quick second hit would otherwise start its punch from a half-tilted pose and leave the
    // part crooked, so the running tween is killed and the rest rotation restored.
    engine::Tween::Kill(toBounce);
    toBounce->SetLocalRotation(_bounceRestRotation);
    engine::Tween::PunchRotation(toBounce, _bounceForce, _bounceDuration, _bounceVibrato, _bounceElasticity)
        .SetEase(_bounceEase)
        .SetLink(toBounce->gameObject());
  }
  if (engine::ParticleSystem* effectTemplate = _hitEffectTemplate.Get()) {
    engine::ParticleSystem* effect =
        engine::Instantiate(effectTemplate, transform()->position() + _hitEffectOffset, engine::Quaternion::identity);
    effect->Play();
    engine::Object::Destroy(effect->gameObject(), _hitEffectDestroyDelay);
  }
}

void Source::Drop(const SourceView& stage, Minions::Minion* minion) {
  const engine::Transform* spawnPoint = _resourceSpawnPoint.Get();
  const engine::Vector3 origin = spawnPoint ? spawnPoint->position() : transform()->position();
  for (const SourceDropData& drop : stage.DropDatas()) {
    Idler::IdlerItem* itemTemplate = drop.IdlerItemTemplate();
    if (itemTemplate == nullptr) continue;
    for (int i = 0; i < drop.Count(); ++i) {
      Idler::IdlerItem* item = engine::Instantiate(itemTemplate, origin, engine::Quaternion::identity);
      // One ledger entry per item: a Count of 3 gives three entries of 1.
      Money::EconomyLedger::Note(Money::EconomyFlow::Created, item->ResourceType(), 1, "drop", GetInstanceID());
      engine::Vector3 direction = engine::Random::insideUnitSphere();
      // A vector of almost no length cannot be normalized reliably; zero makes the item land at
      // the origin.
      direction = direction.magnitude() > 0.00001f ? direction.normalized() : engine::Vector3::zero;
      // Off during the jump; the landing callback turns it on unless a worker takes the item.
      if (engine::Collider* collider = item->Collider()) collider->SetEnabled(false);
      item->SetAnimate(true);
      // The hero's drops expire if left; a worker's leftovers wait for the hero.
      if (minion == nullptr) item->SetCanBeDestroyedAutomatically(true);
      // The height of the direction is discarded after normalizing, so items land at varying
      // distances up to the multiplier. With a multiplier of 2, direction (0.6, 0.8, 0) lands 1.2
      // away.
      const engine::Vector3 target{origin.x + direction.x * _dropResourcesOffsetMultiplier, origin.y,
                                   origin.z + direction.z * _dropResourcesOffsetMultiplier};
      // Item and worker may both vanish before the landing, hence Refs rather than pointers in the
      // callback. If the worker is gone, the item is left on the ground.
      engine::Ref<Idler::IdlerItem> dropped(item);
      engine::Ref<Minions::Minion> gatherer(minion);
      const bool byMinion = minion != nullptr;
      engine::Tween::Jump(item->transform(), target, _dropResourcesJumpPower, 1, _dropResourcesJumpDuration)
          .SetEase(_dropResourcesJumpEase)
          .SetLink(item->gameObject())
          .OnComplete([dropped, gatherer, byMinion] {
            Idler::IdlerItem* landed = dropped.Get();
            if (landed == nullptr) return;
            if (byMinion)
              if (Minions::Minion* worker = gatherer.Get(); worker && worker->Inventory().TryPopulate(landed, kMinionPopulateDuration))
                return;
            // Loose on the ground for the hero's magnet; a worker's leftover with a full stack too.
            if (engine::Collider* collider = landed->Collider()) collider->SetEnabled(true);
          });
    }
  }
}

void Source::Update() {
  // A partly used source does not regrow, as the timer runs only at the last stage. Switching
  // _canRegenerate off pauses the timer without clearing it.
  if (_canHit || !_canRegenerate) return;
  _regenerationTimer += engine::Time::deltaTime();
  if (_regenerationTimer < _regenerationTime) return;
  Animations::AnimationShortCuts::PopEffect(transform(), 1.1f, 0.1f);
  SetHitCount(0);
  if (!_sourceViews.empty()) UpdateView(_sourceViews.front().Get());
  // Left standing, the full timer would make the source regrow at once the next time it wears out.
  _regenerationTimer = 0;
}

std::string Source::Validate() const {
  // With a single stage, 0 is already the last one and the source could never be hit.
  if (_sourceViews.size() < 2) return "Source needs at least two '_sourceViews' (intact and worn out)";
  if (_resourceType == Money::ResourceType::Crystals) return "Source cannot give Crystals";
  return {};
}

}  // namespace Scripts::Sources
