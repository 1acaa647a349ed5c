#pragma once
// Command-line options of the game runner.
#include <optional>
#include <string>
#include <vector>

namespace app {

struct RunnerOptions {
  bool headless = true;
  std::optional<double> seconds;  // game time to simulate; unset: until the game quits (capped headless)
  double dt = 1.0 / 60.0;
  unsigned seed = 0;
  std::string storePath;    // empty: the user's data directory
  std::string contentDir;   // empty: the shipped content
  std::string inputFile;    // scripted input
  bool events = false;
  bool quiet = false;
  bool help = false;
};

// Parses argv; on a bad option returns nullopt and sets error.
std::optional<RunnerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

// A headless run without --seconds stops after this much game time.
inline constexpr double kDefaultHeadlessSeconds = 30.0;

}  // namespace app
