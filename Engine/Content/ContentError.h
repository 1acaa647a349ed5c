#pragma once
#include "Engine/Core/Errors.h"

namespace engine {

// A content file that cannot be used: missing, not JSON, or failing validation. The message reads
// "<file>: object '<name>' (id <n>), component '<Type>', field '<path>': <what was expected>".
class ContentError : public EngineError {
 public:
  using EngineError::EngineError;
};

}  // namespace engine
