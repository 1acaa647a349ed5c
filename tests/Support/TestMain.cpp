#include <gtest/gtest.h>

#include "Engine/Core/ComponentErrors.h"
#include "tests/Support/ExpectComponentErrors.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The engine keeps a failing component from ending the frame; a test must still see it.
  engine::ScopedConnection failOnComponentError =
      engine::ComponentErrors::Raised().Subscribe([](const engine::ComponentError& error) {
        if (testsupport::g_componentErrorsExpected > 0) return;
        ADD_FAILURE() << error.component << " on '" << error.object << "' threw in " << error.callback << ": "
                      << error.message;
      });
  return RUN_ALL_TESTS();
}
