/*
 * Keeps the throw, and its stdexcept include, out of the header's templates.
 */
#include "Scripts/Core/Extensions/ListExtensions.h"

#include <stdexcept>

namespace Scripts::Core::Extensions {

void ListExtensions::ThrowEmpty() { throw std::out_of_range("GetRandomItem: the list is empty"); }

}  // namespace Scripts::Core::Extensions
