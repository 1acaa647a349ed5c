#pragma once
// The comparison the counting-by-mode quests share: Exact (value == count), Min (value >= count) or
// Max (value <= count). A mode outside the three fails the content's load; one set in code raises
// `error` when the quest is polled.
#include <stdexcept>
#include <string>

#include "ZorrelCommons/Runtime/QuestQueue/AQuest.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ViewModels/ComparsionMode.h"

namespace ZorrelCommons::Runtime::QuestQueue::Quests {

using ZorrelCore::MVVM::ViewModels::ComparsionMode;

inline bool IsComparsionMode(ComparsionMode mode) {
  return mode == ComparsionMode::Exact || mode == ComparsionMode::Min || mode == ComparsionMode::Max;
}

inline std::string ValidateComparsionMode(ComparsionMode mode) {
  if (IsComparsionMode(mode)) return {};
  return "field 'mode': " + std::to_string(static_cast<int>(mode)) + " is none of Exact (0), Min (1) and Max (2)";
}

inline bool QuestCompare(ComparsionMode mode, int value, int count, const char* error) {
  if (!IsComparsionMode(mode)) throw std::logic_error(error);
  return ZorrelCore::MVVM::ViewModels::Compare(mode, value, count);
}

// The base of the quests that compare one count with `count` by mode, xor invert.
class AQuestComparsion : public AQuest {
 public:
  ComparsionMode mode = ComparsionMode::Exact;
  int count = 0;
  bool invert = false;

  template <class V>
  void Fields(V& v) {
    AQuest::Fields(v);
    v("mode", mode);
    v("count", count);
    v("invert", invert);
  }

  std::string Validate() const { return ValidateComparsionMode(mode); }
  bool Done() override { return QuestCompare(mode, Value(), count, "Inconsistent state!") != invert; }

 protected:
  AQuestComparsion() = default;
  // What is compared; 0 when its object is missing.
  virtual int Value() = 0;
};

}  // namespace ZorrelCommons::Runtime::QuestQueue::Quests
