#pragma once
// Command-line options of the game runner.
#include <optional>
#include <string>
#include <vector>

namespace app {

// A PNG of the frame at a game time (at), or of every frame whose time reaches a multiple of period
// (then the file name gets the time in milliseconds: shot.png -> shot-0001500.png).
struct SnapshotRequest {
  std::string path;
  std::optional<double> at;
  std::optional<double> every;
};

struct RunnerOptions {
  bool headless = true;
  bool window = false;  // --window: a desktop window in real time
  std::optional<double> seconds;  // game time to simulate; unset: until the game quits (capped headless)
  double dt = 1.0 / 60.0;
  unsigned seed = 0;
  std::string storePath;    // empty: the user's data directory
  std::string contentDir;   // empty: the shipped content
  std::string inputFile;    // scripted input
  bool events = false;
  bool quiet = false;
  bool help = false;
  std::vector<SnapshotRequest> snapshots;
};

// Parses argv; on a bad option returns nullopt and sets error.
std::optional<RunnerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

// A headless run without --seconds stops after this much game time.
inline constexpr double kDefaultHeadlessSeconds = 30.0;

}  // namespace app
