/*
 * Runs a build spot from hidden variants to its removal. OnAwake hides the variant zones and
 * listens for their purchases, and Start removes a spot whose tower is already owned. After that
 * OnPlayerEnter and OnPlayerFarAway show and hide the zones in turn, until a purchase leads to
 * DestroyAllWithAnimation. The _closing flag is shared by these paths and, once set, is not
 * cleared, which keeps a closing spot from opening again. BuildTowerTriggers hides, shows and
 * closes a whole list of spots.
 */
#include "Scripts/TowerDefence/Triggers/BuildTowerTrigger.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"

namespace Scripts::TowerDefence::Triggers {

using Animations::AnimationShortCuts;

namespace {
// The callback and its pay-in zone sit on the same object. The result is null for an empty list
// entry or an object without a zone, so callers test it.
PurchaseTrigger* ZoneOf(PurchaseBuildingCallback* callback) {
  return callback ? callback->gameObject()->GetComponent<PurchaseTrigger>() : nullptr;
}
}  // namespace

// Empty entries stay in the result as null, so positions match the configured list; the show and
// hide delays are counted from those positions.
std::vector<PurchaseBuildingCallback*> BuildTowerTrigger::PurchaseTowerTriggers() const {
  std::vector<PurchaseBuildingCallback*> callbacks;
  for (const engine::Ref<PurchaseBuildingCallback>& ref : _purchaseTowerTriggers) callbacks.push_back(ref.Get());
  return callbacks;
}

void BuildTowerTrigger::OnAwake() {
  for (IBuildTowerTriggerAssignable* assignable : GetComponentsInChildren<IBuildTowerTriggerAssignable>(true))
    assignable->Assign(this);
  for (PurchaseBuildingCallback* callback : PurchaseTowerTriggers()) {
    PurchaseTrigger* zone = ZoneOf(callback);
    if (zone == nullptr) continue;
    // Stores the placed scale before any animation changes it. The caching happens once, so a
    // later scale of zero cannot replace the value that OnPlayerEnter grows the zone back to.
    zone->CacheComponents();
    zone->gameObject()->SetActive(false);
    // The handler holds a Ref instead of this, so a purchase reported after the spot is gone does
    // nothing.
    engine::Ref<BuildTowerTrigger> self(this);
    _purchasedConnections.push_back(zone->Purchased.Subscribe([self] {
      if (BuildTowerTrigger* spot = self.Get()) spot->DestroyAllWithAnimation();
    }));
  }
}

void BuildTowerTrigger::Start() {
  for (PurchaseBuildingCallback* callback : PurchaseTowerTriggers()) {
    const Buildings::Base::Building* tower = callback ? callback->Building() : nullptr;
    if (tower == nullptr || !tower->IsUnlockedAndPurchased()) continue;
    // Set before the destroy request, so that a callback arriving in between neither starts the
    // closing animation nor turns the collider back on.
    _closing = true;
    engine::Object::Destroy(gameObject());
    return;
  }
}

void BuildTowerTrigger::OnPlayerEnter(HeroUnit&) {
  int i = 0;
  for (PurchaseBuildingCallback* callback : PurchaseTowerTriggers()) {
    PurchaseTrigger* zone = ZoneOf(callback);
    // The index advances for skipped zones too, so each variant keeps its own slot: with 0.2 s and
    // the second of three skipped, the others start at 0 and 0.4 s.
    const float delay = static_cast<float>(i++) * _showTowerDelay;
    if (zone == nullptr || zone->IsDestroying()) continue;
    // A hide still running from OnPlayerFarAway would otherwise switch the zone off again when it
    // ended.
    engine::Tween::Kill(zone->transform());
    zone->gameObject()->SetActive(true);
    // A tower-defence level or a siege switched every zone's collider off, hidden variants too.
    if (engine::Collider* collider = zone->Collider()) collider->SetEnabled(true);
    // Set at once and not by the delayed tween, or a zone waiting for its turn would stand there
    // at its old size.
    zone->transform()->SetLocalScale(engine::Vector3::zero);
    engine::Tween::Scale(zone->transform(), zone->RegularScale(), 0.4f).SetDelay(delay).SetLink(zone->gameObject());
  }
  // Stays off while the variants are out; OnPlayerFarAway turns it back on.
  if (engine::Collider* collider = Collider()) collider->SetEnabled(false);
  if (engine::Transform* view = _triggerView.Get()) AnimationShortCuts::PopEffect(view, 1.1f, 0.1f);
}

void BuildTowerTrigger::OnPlayerFarAway(HeroUnit&) {
  int i = 0;
  for (PurchaseBuildingCallback* callback : PurchaseTowerTriggers()) {
    PurchaseTrigger* zone = ZoneOf(callback);
    const float delay = static_cast<float>(i++) * _showTowerDelay;
    if (zone == nullptr || zone->IsDestroying()) continue;
    engine::Tween::Kill(zone->transform());
    AnimationShortCuts::DisableAnimation(zone->transform(), 0.3f).SetDelay(delay);
  }
  // The hero may walk off while the closing animation plays; without this test the collider would
  // come back and the spot could open again.
  if (!_closing)
    if (engine::Collider* collider = Collider()) collider->SetEnabled(true);
}

void BuildTowerTrigger::DestroyAllWithAnimation() {
  // Closing runs once, so the other zones are not refunded a second time.
  if (_closing) return;
  _closing = true;
  for (engine::Connection& connection : _purchasedConnections) connection.Disconnect();
  _purchasedConnections.clear();
  for (PurchaseBuildingCallback* callback : PurchaseTowerTriggers()) {
    PurchaseTrigger* zone = ZoneOf(callback);
    if (zone == nullptr || zone->IsDestroying()) continue;
    // The variants not bought close for good: what was paid into them goes back.
    zone->RefundPartialPayment();
    engine::Tween::Kill(zone->transform());
    AnimationShortCuts::DisableAnimation(zone->transform(), 0.3f);
  }
  DisableTrigger();
  DestroyAfter(engine::Ref<engine::GameObject>(gameObject()), 0.3f, destroyCancellationToken()).Forget();
}

// Static and given a Ref, so it touches no member after the wait. The spot's own destroy token
// ends the wait early if the spot goes first.
engine::Task<void> BuildTowerTrigger::DestroyAfter(engine::Ref<engine::GameObject> spot, float delay,
                                                   engine::CancellationToken token) {
  const bool cancelled = co_await Core::Extensions::DelayExtensions::DelayCancelled(delay, token);
  if (cancelled) co_return;
  if (engine::GameObject* go = spot.Get()) engine::Object::Destroy(go);
}

// Covers spots that go without a purchase, such as those removed by Start; after
// DestroyAllWithAnimation the list is already empty.
void BuildTowerTrigger::OnDestroy() {
  for (engine::Connection& connection : _purchasedConnections) connection.Disconnect();
  _purchasedConnections.clear();
}

// Records each spot's placed scale, then hides it; EnableTriggers later scales the spot in to that
// size.
void BuildTowerTriggers::Construct() {
  for (const engine::Ref<BuildTowerTrigger>& ref : _buildTowerTriggers)
    if (BuildTowerTrigger* spot = ref.Get()) {
      spot->CacheComponents();
      spot->gameObject()->SetActive(false);
    }
}

void BuildTowerTriggers::EnableTriggers() {
  for (const engine::Ref<BuildTowerTrigger>& ref : _buildTowerTriggers)
    if (BuildTowerTrigger* spot = ref.Get()) spot->EnableTrigger();
}

void BuildTowerTriggers::DisableTriggers() {
  for (const engine::Ref<BuildTowerTrigger>& ref : _buildTowerTriggers)
    if (BuildTowerTrigger* spot = ref.Get()) spot->DisableTrigger();
}

}  // namespace Scripts::TowerDefence::Triggers
