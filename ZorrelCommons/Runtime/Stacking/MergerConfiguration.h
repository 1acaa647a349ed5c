#pragma once
// MergerConfiguration: a merge station's table. Two items of a formula's `source` make one `result`;
// formulas are consulted in order.
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"

namespace ZorrelCommons::Runtime::Stacking {

class StackableDefinition;

struct MergeFormula {
  engine::Ref<StackableDefinition> source;
  engine::Ref<StackableDefinition> result;

  template <class V>
  void Fields(V& v) {
    v("source", source);
    v("result", result);
  }
};

class MergerConfiguration : public engine::Asset {
 public:
  std::vector<MergeFormula> formulas;

  template <class V>
  void Fields(V& v) {
    v("formulas", formulas);
  }

  // The first formula whose source is kind; null when none.
  const MergeFormula* FormulaFor(const StackableDefinition* kind) const;
};

}  // namespace ZorrelCommons::Runtime::Stacking
