/*
 * Scene-wide operations on enemies, idler items and pickups, most of them walks over the
 * registries those types keep. A walk first copies the live members and then acts on the copy.
 * Where an object is animated, tweens already on its transform are killed first, and work left for
 * the end of the animation holds a handle, since the object may go before then.
 */
#include "Scripts/Extensions/UnitExtensions.h"

#include <vector>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Markers/MarkersManager.h"
#include "Scripts/Pickups/Pickup.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/UnitAgent.h"
#include "Scripts/Units/UnitLookAt.h"

namespace Scripts::Extensions {

using Animations::AnimationShortCuts;

namespace {
// The registries change as objects go, so every walk takes a snapshot of the live members.
template <class T>
std::vector<T*> Live(const std::vector<engine::Ref<T>>& registry) {
  // The handles are resolved once, here, so the raw pointers are for immediate use and not for
  // keeping across frames.
  std::vector<T*> live;
  live.reserve(registry.size());
  for (const engine::Ref<T>& ref : registry)
    if (T* item = ref.Get()) live.push_back(item);
  return live;
}

// Hiding and showing share this filter, so a hidden item is shown again only if it still passes
// both tests.
std::vector<Idler::IdlerItem*> LooseItems() {
  std::vector<Idler::IdlerItem*> loose;
  for (Idler::IdlerItem* item : Live(Idler::IdlerItem::AllItems()))
    if (item->Animate() && item->CanBeDestroyedAutomatically()) loose.push_back(item);
  return loose;
}
}  // namespace

// The event belongs to the world that is current at the call, so a listener added here hears that
// world's counts only.
engine::Event<int>& UnitExtensions::EnemiesCountChanged() {
  return engine::World::Current().Service<UnitExtensionsEvents>().EnemiesCountChanged;
}

void UnitExtensions::RaiseEnemiesCountChanged(int count) {
  // Looked up, not made: enemies also report while their world is torn down.
  auto* events = engine::World::Current().FindService<UnitExtensionsEvents>();
  // A count raised with no service or no listener is dropped; a later listener does not receive
  // it.
  if (events && events->EnemiesCountChanged.HasListeners()) events->EnemiesCountChanged.Invoke(count);
}

void UnitExtensions::DestroyEnemies() {
  for (Units::EnemyUnit* enemy : Live(Units::EnemyUnit::AllEnemies())) {
    // Set before the steps below, so that code they run can already see that the enemy is going.
    enemy->SetInDestroying(true);
    engine::Transform* transform = enemy->transform();
    engine::Tween::Kill(transform);
    if (Units::UnitLookAt* lookAt = enemy->LookAt()) lookAt->SetIsEnabled(false);
    // The navigation agent is switched off directly only for an enemy that has no UnitAgent.
    if (Units::UnitAgent* agent = enemy->Agent()) agent->DisableAgent();
    else if (engine::NavMeshAgent* navigation = enemy->NavigationAgent()) navigation->SetEnabled(false);
    // The object is destroyed when the 0.3 s animation completes, not when this method returns. If
    // something else destroys the enemy sooner, the handle gives null and the callback does
    // nothing.
    engine::Ref<engine::GameObject> target(enemy->gameObject());
    AnimationShortCuts::DisableAnimation(transform, 0.3f).OnComplete([target] {
      if (engine::GameObject* go = target.Get()) engine::Object::Destroy(go);
    });
  }
}

HitMessages::HitMessage* UnitExtensions::PlayHitMessage(const Units::Base::Unit* unit,
                                                        HitMessages::HitMessage* hitMessageTemplate,
                                                        const std::string& message, const engine::Vector3& offset,
                                                        std::optional<engine::Color> color) {
  if (unit == nullptr || hitMessageTemplate == nullptr) {
    engine::Debug::LogError(unit == nullptr ? "PlayHitMessage: no unit" : "PlayHitMessage: no hit message template");
    return nullptr;
  }
  // The message starts at a random point within 0.75 units of the unit, so messages shown in quick
  // succession seldom cover each other exactly; the caller's offset is added on top.
  const engine::Vector3 position = unit->transform()->position() + engine::Random::insideUnitSphere() * 0.75f;
  HitMessages::HitMessage* hitMessage =
      engine::Instantiate(hitMessageTemplate, position, engine::Quaternion::identity);
  engine::Transform* transform = hitMessage->transform();
  transform->SetPosition(transform->position() + offset);
  if (color) hitMessage->Play(message, *color);
  else hitMessage->Play(message);
  return hitMessage;
}

bool UnitExtensions::AreAllEnemiesDead() {
  // The first living enemy ends the walk; with no enemies registered the answer is true.
  for (Units::EnemyUnit* enemy : Live(Units::EnemyUnit::AllEnemies()))
    if (enemy->Health().IsAlive()) return false;
  return true;
}

int UnitExtensions::GetEnemiesCountWithEnabledMarker() {
  int count = 0;
  for (Units::EnemyUnit* enemy : Live(Units::EnemyUnit::AllEnemies()))
    if (Markers::DirectionArrow* arrow = enemy->DirectionArrow(); arrow && arrow->IsEnabled()) ++count;
  return count;
}

void UnitExtensions::AddDirectionArrow(Units::EnemyUnit* enemy, Markers::MarkersManager& markersManager) {
  if (enemy == nullptr) return;
  // When no arrow is spawned the method leaves the enemy untouched, so its arrow flag is set only
  // together with an arrow.
  Markers::DirectionArrow* arrow = markersManager.SpawnDirectionArrow(Markers::Data::ArrowType::Stealing);
  if (arrow == nullptr) return;
  arrow->SetTarget(enemy->transform());
  enemy->SetDirectionArrow(arrow);
  enemy->SetHasDirectionArrow(true);
  // Comes last, so that the visibility update finds both the arrow and the flag in place.
  if (Units::EnemyDirectionArrowVisible* visible = enemy->DirectionArrowVisible()) visible->UpdateMarkerVisibility();
}

void UnitExtensions::HideAllUnusedIdlerItems() {
  for (Idler::IdlerItem* item : LooseItems()) {
    // The collider goes off at once, before the item has faded from play, while
    // ShowAllUnusedIdlerItems turns it on only after its 0.4 s animation completes.
    if (engine::Collider* collider = item->Collider()) collider->SetEnabled(false);
    engine::Tween::Kill(item->transform());
    AnimationShortCuts::DisableAnimation(item->transform(), 0.3f);
  }
}

void UnitExtensions::ShowAllUnusedIdlerItems() {
  for (Idler::IdlerItem* item : LooseItems()) {
    // Stops a hiding animation that is still running, which would otherwise work on the same
    // transform as the new one.
    engine::Tween::Kill(item->transform());
    engine::Ref<engine::Collider> collider(item->Collider());
    AnimationShortCuts::EnableAnimation(item->transform(), item->RegularScale(), 0.4f).OnComplete([collider] {
      if (engine::Collider* c = collider.Get()) c->SetEnabled(true);
    });
  }
}

void UnitExtensions::DestroyAllExperiencePickups() {
  // Pickups are chosen by the run-time type of their result; one with a null result fails the cast
  // and stays.
  for (Pickups::Pickup* pickup : Live(Pickups::Pickup::AllPickups()))
    if (dynamic_cast<Pickups::ExperiencePickupResult*>(pickup->Result()) != nullptr) pickup->HideAndDestroy();
}

}  // namespace Scripts::Extensions
