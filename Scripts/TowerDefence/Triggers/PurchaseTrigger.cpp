/*
 * Runs a pay-in zone from setup to completed purchase. Initialize has to come first, since it
 * loads the remaining cost and gives the callbacks their zone and resolver; before that
 * FixedUpdate takes no payment. FixedUpdate decides when to pay, Pay walks the cost rows,
 * PayPacket moves one packet out of a holder, and FlyItem or Land leads on to Complete. Two flags
 * split the end: _purchased is set once the last row reaches zero and stops further payment, while
 * _completed is set when the completion itself runs, so that it runs once.
 */
#include "Scripts/TowerDefence/Triggers/PurchaseTrigger.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "Engine/Content/Instantiate.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Core/Extensions/VectorExtensions.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Money/EconomyLedger.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Units/Player/PlayerMovement.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::TowerDefence::Triggers {

using Animations::AnimationShortCuts;
using Progression::GameProgression;

PurchaseTrigger* PurchaseCallbackBase::GetPurchaseTrigger() const { return _purchaseTrigger.Get(); }
void PurchaseCallbackBase::SetPurchaseTrigger(PurchaseTrigger* trigger) { _purchaseTrigger = trigger; }

void PurchaseTrigger::Initialize(engine::IObjectResolver& resolver) {
  // A second run would copy an already reduced cost into _fullCost, and later refunds would come
  // out short.
  if (_initialized) return;
  _objectResolver = &resolver;
  Progression::SaveSystem& saveSystem = resolver.Resolve<Progression::SaveSystem>();
  _saveSystem = &saveSystem;
  saveSystem.Register(this);
  _callbacks.clear();
  for (IPurchaseCallback* callback : gameObject()->GetComponents<IPurchaseCallback>()) _callbacks.emplace_back(callback);
  CacheComponents();
  if (engine::Transform* view = _triggerView.Get()) _regularTriggerViewScale = view->localScale();
  // Off the building, so that a hidden building leaves its zone alone.
  transform()->SetParent(nullptr, true);
  transform()->SetLocalScale(RegularScale());
  // The copy must come before LoadData, which can replace _purchaseData with a partly paid cost.
  // With 50 placed and 20 stored as remaining, _fullCost keeps 50 and a refund knows that 30 were
  // paid.
  _fullCost = _purchaseData;
  LoadData();
  for (IPurchaseCallback* callback : Callbacks()) {
    callback->SetPurchaseTrigger(this);
    callback->SetObjectResolver(&resolver);
  }
  _initialized = true;
}

// Builds a new list on each call and leaves out references that no longer resolve, so loops over
// it need no null test.
std::vector<IPurchaseCallback*> PurchaseTrigger::Callbacks() const {
  std::vector<IPurchaseCallback*> callbacks;
  for (const engine::Ref<IPurchaseCallback>& ref : _callbacks)
    if (IPurchaseCallback* callback = ref.Get()) callbacks.push_back(callback);
  return callbacks;
}

void PurchaseTrigger::LoadData() {
  const Progression::SaveKey* key = _purchaseKey.Get();
  if (key == nullptr) return;
  // The first run stores the placed cost. From then on the stored record wins, so a placed cost
  // edited later does not reach a zone that already has one.
  if (!GameProgression::HasData(*key)) GameProgression::SaveData(*key, _purchaseData);
  else _purchaseData = GameProgression::LoadData<Data::PurchaseData>(*key);
}

void PurchaseTrigger::SaveData() {
  // Until Initialize is done, _purchaseData may still be the placed cost, and writing it would
  // overwrite the stored remainder.
  if (_initialized && _purchaseKey) GameProgression::SaveData(*_purchaseKey.Get(), _purchaseData);
}

bool PurchaseTrigger::AllPaid() const {
  return std::all_of(_purchaseData.CostDataList().begin(), _purchaseData.CostDataList().end(),
                     [](const Data::ResourceData& row) { return row.Amount() == 0; });
}

// Only the stored flag sets _purchased here. A cost paid off without the flag returns true and
// leaves _purchased as it was, which is how CheckForPurchased recognises a purchase still to be
// completed.
bool PurchaseTrigger::WasPurchased() {
  if (const Progression::SaveKey* key = _purchaseKey.Get(); key && GameProgression::IsPurchased(*key)) {
    _purchased = true;
    return true;
  }
  return AllPaid();
}

bool PurchaseTrigger::CallbacksCanComplete() const {
  for (IPurchaseCallback* callback : Callbacks())
    if (!callback->CanComplete()) return false;
  return true;
}

void PurchaseTrigger::CheckForPurchased() {
  if (WasPurchased()) {
    if (!_purchased) {
      // Paid off but the run ended before the last item landed: the purchase completes now.
      _purchased = true;
      // On this path the callbacks get OnPurchasingCompleted and not OnWasPurchased, because their
      // effect has not been applied yet.
      Complete();
      return;
    }
    for (IPurchaseCallback* callback : Callbacks()) callback->OnWasPurchased();
    return;
  }
  if (!CallbacksCanComplete()) {
    // Nothing in this class clears _refused, so FixedUpdate keeps taking no payment even if the
    // object is activated again.
    _refused = true;
    gameObject()->SetActive(false);
    return;
  }
  SetupDisplayActive();
  UpdateDisplay();
  for (IPurchaseCallback* callback : Callbacks()) callback->OnWasNotPurchased();
}

// Hides every label, then shows those whose resource is still owed. PayPacket refreshes the
// numbers at once but this runs on landing, so a row just paid off can read 0 while its packet
// flies.
void PurchaseTrigger::SetupDisplayActive() {
  for (const engine::Ref<::Scripts::UI::UiResourceCostDisplay>& display : _resourceCostDisplays)
    if (::Scripts::UI::UiResourceCostDisplay* d = display.Get()) d->gameObject()->SetActive(false);
  for (const Data::ResourceData& row : _purchaseData.CostDataList()) {
    if (row.Amount() == 0) continue;
    for (const engine::Ref<::Scripts::UI::UiResourceCostDisplay>& display : _resourceCostDisplays)
      if (::Scripts::UI::UiResourceCostDisplay* d = display.Get(); d && d->ResourceType() == row.ResourceType())
        d->gameObject()->SetActive(true);
  }
}

void PurchaseTrigger::UpdateDisplay() {
  for (const Data::ResourceData& row : _purchaseData.CostDataList())
    for (const engine::Ref<::Scripts::UI::UiResourceCostDisplay>& display : _resourceCostDisplays)
      if (::Scripts::UI::UiResourceCostDisplay* d = display.Get(); d && d->ResourceType() == row.ResourceType())
        d->SetDisplay(row.Amount());
}

bool PurchaseTrigger::TryGetCostDisplay(Money::ResourceType type, ::Scripts::UI::UiResourceCostDisplay*& display) const {
  for (const engine::Ref<::Scripts::UI::UiResourceCostDisplay>& ref : _resourceCostDisplays)
    if (::Scripts::UI::UiResourceCostDisplay* d = ref.Get(); d && d->ResourceType() == type) {
      display = d;
      return true;
    }
  display = nullptr;
  return false;
}

void PurchaseTrigger::ResetTrigger() {
  _cooldown.Reset();
  _elapsedTimeForPay = 0;
  _spentResources.clear();
}

void PurchaseTrigger::PopView(float scaleFactor, float duration) {
  if (engine::Transform* view = _triggerView.Get())
    AnimationShortCuts::PopEffect(view, _regularTriggerViewScale, scaleFactor, duration, true, 2, engine::Ease::InOutCirc);
}

void PurchaseTrigger::OnPlayerEnter(HeroUnit&) {
  ResetTrigger();
  PopView(1.1f, 0.1f);
  // FixedUpdate cannot pay more often than the fixed step, so a shorter cooldown shortens the
  // step, down to 0.01. A y of 0.015 gives a step of 0.015, 0.005 gives 0.01, and the default 0.1
  // changes nothing. The step is engine-wide, so it has to be put back when the hero leaves.
  if (_spendItemCooldown.y < kDefaultFixedStep)
    engine::Time::SetFixedDeltaTime(std::clamp(_spendItemCooldown.y, 0.01f, kDefaultFixedStep));
}

void PurchaseTrigger::OnPlayerFarAway(HeroUnit&) {
  ResetTrigger();
  engine::Time::SetFixedDeltaTime(kDefaultFixedStep);
}

void PurchaseTrigger::OnDestroy() {
  // A completing item still in the air when the zone goes: the purchase completes with the zone.
  if (_purchased && !_completed && _initialized && !WasPurchasedFlagStored()) Complete();
  // The zone can be destroyed with the hero still present, in which case OnPlayerFarAway has not
  // restored the step.
  engine::Time::SetFixedDeltaTime(kDefaultFixedStep);
  if (Progression::SaveSystem* saveSystem = _saveSystem.Get()) saveSystem->Unregister(this);
  _saveSystem = nullptr;
}

void PurchaseTrigger::FixedUpdate() {
  if (!_initialized) {
    if (IsPlayerInTrigger() && !_reportedUninitialized) {
      _reportedUninitialized = true;
      engine::Debug::LogError("PurchaseTrigger: never initialised by a building; it takes no payment", this);
    }
    return;
  }
  if (_purchased || _refused || !IsPlayerInTrigger()) return;
  HeroUnit* hero = PlayerUnit();
  if (hero == nullptr) return;
  // The services are resolved on the first step that needs them. _game is assigned last and so
  // stands for all three: if a Resolve throws, it stays null and the next step tries again.
  if (_game == nullptr) {
    _gameSettings = &_objectResolver->Resolve<Core::GameSettings>();
    _hapticService = &_objectResolver->Resolve<Core::Services::Haptic::HapticService>();
    _game = &_objectResolver->Resolve<Levels::Game>();
  }
  if (_game->CurrentState() != Levels::Game::State::Idle) return;
  // Asked again on every step, because a level can reach its last after the zone was shown.
  if (!CallbacksCanComplete()) {
    _refused = true;
    DisableTrigger();
    return;
  }
  // Movement stalls the item pacing but leaves _elapsedTimeForPay alone, so the initial delay adds
  // up standing time since entry and does not start over after each move.
  if (hero->Movement().Direction().sqrMagnitude() != 0) {
    _cooldown.Stall();
    return;
  }
  const float step = engine::Time::deltaTime();
  _elapsedTimeForPay += step;
  if (!(_elapsedTimeForPay > _cooldownToPay)) return;
  if (_cooldown.Wait(step, _spendItemLerpDuration)) return;
  PassResult result = Pay(hero->Inventory(), true, *hero);
  // The wallets are tried only when the carried items paid nothing in this step.
  if (!result.paid) result = Pay(hero->Resources(), false, *hero);
  if (result.paid && result.keepRamp) return;
  _cooldown.Stall();
}

PurchaseTrigger::PassResult PurchaseTrigger::Pay(Money::IResourceHolder& holder, bool carried, HeroUnit& hero) {
  PassResult result;
  std::span<Data::ResourceData> rows = _purchaseData.CostDataList();
  const size_t count = rows.size();
  // PayPacket sets _purchased when the cost reaches zero, which also ends this loop.
  for (size_t i = 0; i < count && !_purchased; ++i) {
    Data::ResourceData& row = rows[i];
    const bool last = i + 1 == count;
    // The last row starts from an empty list, so it can be paid whatever came before it, and the
    // next pass starts empty too.
    if (last) _spentResources.clear();
    const auto spent = std::find(_spentResources.begin(), _spentResources.end(), row.ResourceType());
    // A type already paid in this pass is skipped. For rows Wood, Wood, Gold the first Wood pays,
    // the second only sets keepRamp if the holder still has Wood, and Gold can then pay.
    if (spent != _spentResources.end()) {
      if (_spentResources.size() < count) {
        if (holder.HasResource(row.ResourceType(), 1)) result.keepRamp = true;
        continue;
      }
      _spentResources.clear();
    }
    if (row.Amount() == 0 || !holder.HasResource(row.ResourceType(), 1)) continue;
    if (!PayPacket(row, holder, carried, hero)) continue;
    result.paid = true;
    if (!last) _spentResources.push_back(row.ResourceType());
  }
  return result;
}

bool PurchaseTrigger::PayPacket(Data::ResourceData& row, Money::IResourceHolder& holder, bool carried, HeroUnit& hero) {
  const Money::ResourceType type = row.ResourceType();
  // The packet grows with the ramp and is capped by what the row still asks. With the defaults 10
  // and 50, a ramp of 0.5 wants 30, and a row with 12 left cuts that to 12.
  float wanted = static_cast<float>(_spendAmountPerTime) +
                 static_cast<float>(_spendAmountPerTimeMax - _spendAmountPerTime) * std::clamp(_cooldown.Ramp(), 0.0f, 1.0f);
  wanted = std::min(wanted, static_cast<float>(row.Amount()));
  int amount = static_cast<int>(std::nearbyint(wanted));  // halves to even
  while (amount >= 1 && !holder.HasResource(type, amount)) --amount;
  // The countdown above has settled on what the holder can give: 30 wanted with 7 held becomes 7.
  // Nothing held ends at 0, and no payment is made.
  if (amount < 1) return false;
  // Carried goods go one at a time, matching the single item taken from LastSpentItem below.
  if (carried) amount = 1;
  if (!holder.TrySpend(type, amount)) return false;
  Money::EconomyLedger::Note(Money::EconomyFlow::Consumed, type, amount, "payment", GetInstanceID());
  if (_hapticService && _gameSettings) _hapticService->PerformHaptic(_gameSettings->HapticSettings().OnDropInTrigger());
  _cooldown.Start(_spendItemCooldown);
  row.SetAmount(row.Amount() - amount);
  UpdateDisplay();
  PopView(1.025f, 0.1f);
  const bool completing = AllPaid();
  // Set before the item flies, so neither another payment nor a refund can start while the
  // completing packet is in the air.
  if (completing) _purchased = true;

  Idler::IdlerItem* item = nullptr;
  if (carried) {
    // Must follow TrySpend, which is what makes this item the last spent one. It is then detached
    // from its parent to fly on its own.
    item = hero.Inventory().LastSpentItem();
    if (item) item->transform()->SetParent(nullptr, true);
  } else if (_gameSettings) {
    // A wallet payment has no item of its own, so one is created above the hero, a single one
    // whatever the amount.
    if (Idler::IdlerItem* itemTemplate = _gameSettings->ResourceTemplates().GetTemplate(type)) {
      item = engine::Instantiate(itemTemplate, hero.transform()->position() + engine::Vector3::up,
                                 engine::Quaternion::identity);
      // The packet is already paid: its item only shows the flight, so no magnet may pick it up.
      if (engine::Collider* collider = item->Collider()) collider->SetEnabled(false);
    }
  }
  if (item) item->MarkSpent();
  if (item == nullptr) {
    // Nothing to fly: the packet lands at once.
    Land(completing);
    return true;
  }
  FlyItem(item, hero, completing);
  return true;
}

void PurchaseTrigger::FlyItem(Idler::IdlerItem* item, HeroUnit& hero, bool completing) {
  engine::Transform* itemTransform = item->transform();
  const engine::Transform* flyPoint = _resourceFlyPoint.Get();
  const engine::Vector3 flyPosition = flyPoint ? flyPoint->position() : transform()->position();
  const engine::Vector3 heroPosition = hero.transform()->position();
  engine::Vector3 offset = engine::Random::insideUnitSphere() * 0.75f;
  offset.y = 0;
  engine::Vector3 target = flyPosition + offset;
  const float toFly = engine::Vector3::Distance(heroPosition, flyPosition);
  const float toTarget = engine::Vector3::Distance(heroPosition, target);
  // The random offset may put the target nearer to the hero than the fly point. It is then pushed
  // onward by the difference: fly point 4 away and target 3.5 away gives a push of 0.5.
  if (toTarget < toFly) target += Core::Extensions::VectorExtensions::Direction(heroPosition, flyPosition) * (toFly - toTarget);

  // A paid packet is gone from the hero's holdings: his pickup magnet must not catch it back and pay
  // with it a second time.
  if (engine::Collider* collider = item->Collider()) collider->SetEnabled(false);
  engine::GameObject* itemObject = item->gameObject();
  AnimationShortCuts::PopEffect(itemTransform, itemTransform->localScale(), 1.1f, 0.1f, false, 2, engine::Ease::InOutCirc)
      .SetLink(itemObject);
  const engine::Vector3 spin(engine::Random::Range(-180.0f, 180.0f), engine::Random::Range(-180.0f, 180.0f),
                             engine::Random::Range(-180.0f, 180.0f));
  engine::Tween::LocalRotate(itemTransform, spin, 0.4f, engine::RotateMode::Beyond360).SetRelative().SetLink(itemObject);
  // The tween callbacks hold references instead of a raw this, because the zone or the item may be
  // gone before they run. The key is copied so that the purchase can be recorded without the zone.
  engine::Ref<PurchaseTrigger> self(this);
  engine::Ref<engine::GameObject> itemRef(itemObject);
  engine::Ref<Progression::SaveKey> key = _purchaseKey;
  engine::Tween::Jump(itemTransform, target, 1, 1, 0.4f)
      .SetLink(itemObject)
      .OnComplete([itemRef] {
        if (engine::GameObject* go = itemRef.Get())
          engine::Tween::Scale(go->transform(), engine::Vector3::zero, 0.2f).SetLink(go).OnComplete([itemRef] {
            if (engine::GameObject* dead = itemRef.Get()) engine::Object::Destroy(dead);
          });
      })
      .OnKill([self, key, completing] {
        // Landing hangs on the jump's OnKill, apart from the shrinking and destroying of the item
        // in OnComplete. If the zone no longer resolves, only the purchased flag is stored here
        // and no callbacks run.
        if (PurchaseTrigger* zone = self.Get()) zone->Land(completing);
        else if (completing && key) GameProgression::SetPurchased(*key.Get());
      });
}

void PurchaseTrigger::Land(bool completing) {
  SetupDisplayActive();
  if (completing) Complete();
}

bool PurchaseTrigger::WasPurchasedFlagStored() const {
  const Progression::SaveKey* key = _purchaseKey.Get();
  return key && GameProgression::IsPurchased(*key);
}

void PurchaseTrigger::Complete() {
  // Land, CheckForPurchased and OnDestroy can all lead here, and a level-raising callback run
  // twice would raise two levels for one price.
  if (_completed) return;
  _completed = true;
  _purchased = true;
  // The flag, what the callbacks store and every saved record (the spent crystals and stock with
  // them) land in one transaction.
  engine::PrefsTransaction transaction;
  if (const Progression::SaveKey* key = _purchaseKey.Get()) GameProgression::SetPurchased(*key);
  for (IPurchaseCallback* callback : Callbacks()) callback->OnPurchasingCompleted();
  Purchased.Invoke();
  // Comes last so that the records include what the callbacks and the Purchased listeners have
  // just changed.
  if (Progression::SaveSystem* saveSystem = _saveSystem.Get()) saveSystem->SaveData();
}

void PurchaseTrigger::RefundPartialPayment() {
  if (!_initialized || _purchased) return;
  // The hero may never have entered in this run although an earlier run left a partial payment, so
  // he is then looked up in the container. If that fails too, the loop below logs each sum it
  // could not return.
  HeroUnit* hero = PlayerUnit();
  if (hero == nullptr && _objectResolver != nullptr) {
    try {
      hero = &_objectResolver->Resolve<HeroUnit>();
    } catch (const engine::ContainerError&) {
      hero = nullptr;
    }
  }
  std::span<Data::ResourceData> rows = _purchaseData.CostDataList();
  const std::vector<Data::ResourceData>& full = std::as_const(_fullCost).CostDataList();
  bool refunded = false;
  for (size_t i = 0; i < rows.size() && i < full.size(); ++i) {
    // Rows are paired by position, and a stored row whose type differs from the placed one is left
    // as it is.
    if (rows[i].ResourceType() != full[i].ResourceType()) continue;
    const int paid = full[i].Amount() - rows[i].Amount();
    // Skips untouched rows, and stored rows that ask more than the placed cost.
    if (paid <= 0) continue;
    if (hero == nullptr) {
      engine::Debug::LogError("PurchaseTrigger: no hero to refund " + std::to_string(paid) + " to", this);
      // The row keeps its reduced amount, so what was paid in still counts.
      continue;
    }
    // The wallet may take less than was paid. With 30 paid and room for 20, the ledger notes 20
    // created and 10 lost, and the row still goes back to its full amount.
    const int accepted = hero->Resources().GetWallet(rows[i].ResourceType()).Add(paid);
    Money::EconomyLedger::Note(Money::EconomyFlow::Created, rows[i].ResourceType(), accepted, "refund", GetInstanceID());
    Money::EconomyLedger::Note(Money::EconomyFlow::Lost, rows[i].ResourceType(), paid - accepted, "refund over capacity",
                               GetInstanceID());
    if (accepted < paid)
      engine::Debug::LogWarning("PurchaseTrigger: the wallets took back " + std::to_string(accepted) + " of " +
                                    std::to_string(paid) + " paid in; they are full",
                                this);
    rows[i].SetAmount(full[i].Amount());
    refunded = true;
  }
  if (!refunded) return;
  UpdateDisplay();
  // The refilled wallets and the restored cost have to be stored together. If only the wallets
  // were saved, the next run could refund the same payment again.
  engine::PrefsTransaction transaction;
  if (Progression::SaveSystem* saveSystem = _saveSystem.Get()) saveSystem->SaveData();
}

}  // namespace Scripts::TowerDefence::Triggers
