/*
 * Reports an empty guid as an error text; any other guid passes, with no check of format or
 * uniqueness.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/SettingsAssetWithGuid.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

std::string SettingsAssetWithGuid::Validate() const {
  if (guid.empty()) return "guid is empty: stored values of this asset would have no key of their own";
  return {};
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
