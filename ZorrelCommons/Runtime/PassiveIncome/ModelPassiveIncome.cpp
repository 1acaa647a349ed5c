/*
 * Start builds the cards from the template and then listens to the show and close channels, which
 * drive the visible flag. That flag gates the per-frame refresh in Update, so a closed window
 * computes no amounts there.
 */
#include "ZorrelCommons/Runtime/PassiveIncome/ModelPassiveIncome.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Math/Vector2.h"

namespace ZorrelCommons::Runtime::PassiveIncome {

void ModelPassiveIncome::Start() {
  ModelPassiveIncomeCard* prototype = cardTemplate.Get();
  if (!prototype && !data.empty()) engine::Debug::LogError("ModelPassiveIncome: cardTemplate is missing", this);
  for (const PassiveIncomeData& entry : data) {
    if (!prototype) break;
    ModelPassiveIncomeCard* card = engine::Instantiate(prototype, group.Get());
    // Init connects the card's stored collection time, so it runs before the card joins the list
    // that Update and OnShow refresh.
    card->Init(entry);
    _cards.emplace_back(card);
  }
  _channelShow.AddListener(this, &ModelPassiveIncome::OnShow);
  _channelClose.AddListener(this, &ModelPassiveIncome::OnHide);
}

void ModelPassiveIncome::Update() {
  if (!_visible.Value()) return;
  for (const engine::Ref<ModelPassiveIncomeCard>& ref : _cards)
    if (ModelPassiveIncomeCard* card = ref.Get(); card && card->Data().state == PassiveIncomeEntryState::Completed)
      card->Refresh();
}

void ModelPassiveIncome::OnShow() {
  _visible.SetValue(true);
  for (const engine::Ref<ModelPassiveIncomeCard>& ref : _cards)
    if (ModelPassiveIncomeCard* card = ref.Get()) card->Refresh();
  // In normalized scroll coordinates a y of 1 is the top end of the list.
  if (engine::ScrollRect* scroll = rect.Get()) scroll->SetNormalizedPosition(engine::Vector2(0, 1));
}

void ModelPassiveIncome::OnHide() { _visible.SetValue(false); }

}  // namespace ZorrelCommons::Runtime::PassiveIncome
