#pragma once
#include <stdexcept>

namespace engine {

// Raised into a routine whose wait was ended by its cancellation token. A forgotten task that ends
// with it ends silently; anything else that escapes a forgotten task is logged.
class OperationCanceledException : public std::runtime_error {
 public:
  OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace engine
