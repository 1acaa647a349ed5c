/*
 * The stored collection time is the only saved state here; amounts, labels and fill are derived
 * from it and the clock. Init connects that time and fills the fixed labels, Refresh publishes the
 * derived values, and OnCollect pays out, restarts the count and refreshes. Values shown on screen
 * therefore stay as they were until the next Refresh.
 */
#include "ZorrelCommons/Runtime/PassiveIncome/ModelPassiveIncomeCard.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/WallClock.h"
#include "ZorrelCommons/Runtime/Looting/ServiceInventory.h"
#include "ZorrelCommons/Runtime/Progression/ModelLevelProgressBar.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableUtils.h"

namespace ZorrelCommons::Runtime::PassiveIncome {

using ZorrelCore::DependencyManagement::Locator;
using ZorrelCore::MVVM::ObservableBase;

namespace {

// The store keeps 32-bit ints; the stored time is the clock's figure cut to that width.
int Timestamp() { return static_cast<int>(engine::WallClock::LocalSeconds()); }

}  // namespace

ModelPassiveIncomeCard::ModelPassiveIncomeCard() {
  Publish("CollectTime", _collectTime);
  Publish("LabelTitle", _labelTitle);
  Publish("SpriteIcon", _spriteIcon);
  Publish("FillProgress", _fillProgress);
  Publish("LabelFillProgress", _labelFillProgress);
  Publish("LabelAccumulations", _labelAccumulations);
  Publish("CanCollect", _canCollect);
  Publish("Completed", _completed);
  Publish("Current", _current);
  Publish("Locked", _locked);
  Publish("ChannelCollect", _channelCollect);
  // Published as a function, because the bar belongs to another object: it is looked up when the
  // function is called, and the result is null while no bar is registered.
  Publish("CurrentProgress", []() -> ObservableBase* {
    auto* bar = Locator::Resolve<Progression::ModelLevelProgressBar>();
    return bar ? &bar->BarValue() : nullptr;
  });
  Publish("LabelCurrentProgress", []() -> ObservableBase* {
    auto* bar = Locator::Resolve<Progression::ModelLevelProgressBar>();
    return bar ? &bar->CounterLabel() : nullptr;
  });
}

void ModelPassiveIncomeCard::Init(const PassiveIncomeData& data) {
  _data = data;
  // Init can run again with new data, but the preference and the collect listener are connected
  // only the first time; a second listener would run OnCollect twice for one press. The key
  // therefore stays that of the first call.
  if (!_initialised) {
    _initialised = true;
    ZorrelCore::MVVM::ObservableUtils::ConnectPref(_collectTime, KeyPrefix + data.saveKey, Timestamp());
    _channelCollect.AddListener(this, &ModelPassiveIncomeCard::OnCollect);
  }
  _labelTitle.SetValue(data.title);
  _spriteIcon.SetValue(data.icon);
  _completed.SetValue(data.state == PassiveIncomeEntryState::Completed);
  _locked.SetValue(data.state == PassiveIncomeEntryState::Locked);
  _current.SetValue(data.state == PassiveIncomeEntryState::Current);
}

// With rate 3 and capacity 100 the division gives 33: 33 seconds yield 99, and from 34 on the
// amount is the full 100. The rate is checked first because it is the divisor, and a negative
// capacity counts as 0.
int ModelPassiveIncomeCard::ComputeAccumulations() const {
  const int64_t capacity = std::max(_data.capacity, 0);
  const int64_t rate = _data.incomePerSecond;
  const int64_t elapsed = engine::WallClock::LocalSeconds() - static_cast<int64_t>(_collectTime.Value());
  if (rate <= 0 || elapsed <= 0) return 0;
  // rate x elapsed only when it stays within the capacity, so the product cannot overflow.
  if (elapsed > capacity / rate) return static_cast<int>(capacity);
  return static_cast<int>(rate * elapsed);
}

void ModelPassiveIncomeCard::Refresh() {
  const int amount = ComputeAccumulations();
  _canCollect.SetValue(amount >= _data.minGet);
  _labelAccumulations.SetValue(std::to_string(amount));
  // Single precision on purpose: the label shows its rounding (60 of 100 reads 61%).
  const float fill = _data.capacity > 0 ? static_cast<float>(amount) / static_cast<float>(_data.capacity) : 0.0f;
  const float percent = fill * 100.0f;
  // Rounding up makes any started percent show: 1 of 1000 reads 1%, while an empty source reads
  // 0%.
  _labelFillProgress.SetValue(std::to_string(static_cast<int>(std::ceil(percent))) + "%");
  _fillProgress.SetValue(fill);
}

void ModelPassiveIncomeCard::OnCollect() {
  auto* inventory = Locator::Resolve<Looting::ServiceInventory>();
  if (!inventory) {
    // The count keeps running, so nothing is lost when a wallet turns up.
    engine::Debug::LogError("ModelPassiveIncomeCard: no ServiceInventory to collect into", this);
    return;
  }
  // The amount must be taken before the collection time is reset, as the reset brings the elapsed
  // time back to about zero. The closing Refresh then shows the emptied source.
  const int amount = ComputeAccumulations();
  inventory->Receive(_data.currencyDefinition.Get(), amount);
  _collectTime.SetValue(Timestamp());
  Refresh();
}

}  // namespace ZorrelCommons::Runtime::PassiveIncome
