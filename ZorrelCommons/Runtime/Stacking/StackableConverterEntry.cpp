/*
 * Tells whether an input is short: with a requirement of 3, two items give true and three give
 * false, and a missing batch counts as short.
 */
#include "ZorrelCommons/Runtime/Stacking/StackableConverterEntry.h"

namespace ZorrelCommons::Runtime::Stacking {

bool StackableConverterEntry::CanConvert() const {
  ModelStackableBatch* input = batch.Get();
  return !input || input->Count() < requirement;
}

}  // namespace ZorrelCommons::Runtime::Stacking
