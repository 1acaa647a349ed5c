#pragma once
// BuyerConfiguration: what a buyer pays for each item kind it takes. Every price must be above 0:
// a buyer that takes items for nothing would swallow them.
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Stacking/StackableDefinition.h"

namespace ZorrelCommons::Runtime::Stacking {

struct BuyFormula {
  engine::Ref<StackableDefinition> definition;
  int price = 0;

  template <class V>
  void Fields(V& v) {
    v("definition", definition);
    v("price", price);
  }
};

class BuyerConfiguration : public engine::Asset {
 public:
  std::vector<BuyFormula> formulas;

  template <class V>
  void Fields(V& v) {
    v("formulas", formulas);
  }

  std::string Validate() const;
  // The first formula for the kind; null when it is not bought.
  const BuyFormula* Find(const StackableDefinition* kind) const;
};

}  // namespace ZorrelCommons::Runtime::Stacking
