#pragma once
// PassiveIncomeData: one idle-income source as set in the editor.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"

namespace ZorrelCommons::Runtime::PassiveIncome {

enum class PassiveIncomeEntryState { Completed = 0, Current = 1, Locked = 2 };

struct PassiveIncomeData {
  std::string saveKey;
  std::string title;
  engine::Ref<engine::Sprite> icon;
  engine::Ref<Looting::LootableDefinition> currencyDefinition;
  int incomePerSecond = 0;
  // The most that can accumulate.
  int capacity = 0;
  // The amount from which collecting is offered.
  int minGet = 0;
  PassiveIncomeEntryState state = PassiveIncomeEntryState::Completed;

  template <class V>
  void Fields(V& v) {
    v("saveKey", saveKey);
    v("title", title);
    v("icon", icon);
    v("currencyDefinition", currencyDefinition);
    v("incomePerSecond", incomePerSecond);
    v("capacity", capacity);
    v("minGet", minGet);
    v("state", state);
  }
};

}  // namespace ZorrelCommons::Runtime::PassiveIncome
