/*
 * Finds a merge formula by scanning the table in order; a later formula with the same source is
 * never reached.
 */
#include "ZorrelCommons/Runtime/Stacking/MergerConfiguration.h"

#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"

namespace ZorrelCommons::Runtime::Stacking {

const MergeFormula* MergerConfiguration::FormulaFor(const StackableDefinition* kind) const {
  if (!kind) return nullptr;
  for (const MergeFormula& formula : formulas)
    if (formula.source.Get() == kind) return &formula;
  return nullptr;
}

}  // namespace ZorrelCommons::Runtime::Stacking
