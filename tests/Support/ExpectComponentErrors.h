#pragma once
// An error thrown by a component's callback fails the running test (TestMain listens), unless the
// test expects it: while an ExpectComponentErrors lives, such errors are only counted.
#include "Engine/Core/ComponentErrors.h"

namespace testsupport {

inline int g_componentErrorsExpected = 0;

class ExpectComponentErrors {
 public:
  ExpectComponentErrors() : _before(engine::ComponentErrors::Count()) { ++g_componentErrorsExpected; }
  ~ExpectComponentErrors() { --g_componentErrorsExpected; }
  ExpectComponentErrors(const ExpectComponentErrors&) = delete;
  ExpectComponentErrors& operator=(const ExpectComponentErrors&) = delete;

  // Errors reported since this was made.
  int Count() const { return engine::ComponentErrors::Count() - _before; }

 private:
  int _before;
};

}  // namespace testsupport
