/*
 * Checks the price table and looks up formulas by a linear scan, so the earlier of two formulas
 * for one kind wins.
 */
#include "ZorrelCommons/Runtime/Stacking/BuyerConfiguration.h"

namespace ZorrelCommons::Runtime::Stacking {

std::string BuyerConfiguration::Validate() const {
  for (size_t i = 0; i < formulas.size(); ++i)
    if (formulas[i].price <= 0) return "field 'formulas': formula " + std::to_string(i) + " needs a price above 0";
  return {};
}

// A null kind matches nothing, not even a formula with an unset definition.
const BuyFormula* BuyerConfiguration::Find(const StackableDefinition* kind) const {
  for (const BuyFormula& formula : formulas)
    if (kind && formula.definition.Get() == kind) return &formula;
  return nullptr;
}

}  // namespace ZorrelCommons::Runtime::Stacking
