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
  float dt = 1.0f / 60.0f;  // the frame's own type: the loop counts time in it
  unsigned seed = 0;
  std::string storePath;    // empty: the user's data directory
  std::string contentDir;   // empty: the shipped content
  std::string inputFile;    // scripted input
  bool events = false;
  bool quiet = false;
  bool autoplay = false;  // the scripted player and the economy audit
  bool help = false;
  std::vector<SnapshotRequest> snapshots;
};

// Parses argv; on a bad option, or options the runner cannot honour (a frame time that is no frame
// time as a float, more frames than the frame counter holds, an empty path), returns nullopt and
// sets error.
std::optional<RunnerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string UsageText();

// A headless run without --seconds stops after this much game time.
inline constexpr double kDefaultHeadlessSeconds = 30.0;

// Whether a run that has simulated this much (the sum of its frame times) has reached limit. Compared
// at the frame's float precision, so that a float frame time a hair below its decimal (0.7 as a
// float) does not cost an extra frame.
inline bool ReachedLimit(double simulated, double limit) {
  return !(static_cast<float>(simulated) < static_cast<float>(limit));
}

}  // namespace app
