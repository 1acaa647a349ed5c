/*
 * Turns the argument list into a RunnerOptions, or into one error text and no options at all.
 * ParseOptions walks the arguments once; an option that takes a value consumes the next argument
 * too, and the first bad one ends the parse. Rules that span several options, the frame count and
 * a snapshot's missing time, wait until after the walk, since what they read may come later in the
 * list.
 */
#include "RunnerOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "Engine/Core/Format.h"

namespace app {
namespace {
bool ParseDouble(const std::string& text, double& out) {
  // strtod on an empty text returns 0 with the end pointer already at the terminator, which the
  // test below would accept.
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  // The whole text must be used, so "1.5s" fails at the s. errno catches overflow, and isfinite
  // the words "inf" and "nan", which strtod reads as numbers.
  return errno == 0 && end && *end == '\0' && std::isfinite(out);
}
bool ParseUnsigned(const std::string& text, unsigned& out) {
  // strtoul accepts a minus sign and wraps the value round instead of failing, so it is refused
  // before the call.
  if (text.empty() || text[0] == '-') return false;
  char* end = nullptr;
  errno = 0;
  unsigned long v = std::strtoul(text.c_str(), &end, 10);
  // unsigned long may be 64 bits wide, where 4294967296 parses without an error; the explicit
  // bound keeps the cast below from cutting it to 0.
  if (errno != 0 || !end || *end != '\0' || v > 0xFFFFFFFFul) return false;
  out = static_cast<unsigned>(v);
  return true;
}
}  // namespace

std::string UsageText() {
  return "usage: zorrel-game [options]\n"
         "  --headless         run without a window (the only mode for now)\n"
         "  --seconds S        game time to simulate (default: until the game quits; headless: 30)\n"
         "  --dt D             frame time in seconds (default 1/60)\n"
         "  --seed N           seed of the random source (default 0)\n"
         "  --store PATH       preference store file (default: $XDG_DATA_HOME/zorrel-game/prefs.db)\n"
         "  --content DIR      content folder (default: the shipped Content/)\n"
         "  --input FILE       scripted input: lines of '<time> joystick <x> <y>'\n"
         "  --events           print notable events as JSON lines on standard output\n"
         "  --quiet            print warnings and errors only\n"
         "  --autoplay         the scripted player plays, the economy audit checks every game second,\n"
         "                     a line per notable moment and a summary (a test tool; --seed makes it repeat)\n"
         "  --window           open a desktop window and play in real time (keys: arrows/WASD, Escape pauses)\n"
         "  --snapshot FILE    write a PNG of a frame; followed by --at S (that game time) or --every S\n"
         "  --help             this text\n";
}

std::optional<RunnerOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  RunnerOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = "option " + a + " needs a value";
        return false;
      }
      // Takes the next argument whatever it looks like: in "--seconds --dt" the text "--dt"
      // becomes the value and then fails as a number. Moving i on keeps the loop from reading it
      // again as an option.
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") o.headless = true;
    else if (a == "--events") o.events = true;
    else if (a == "--quiet") o.quiet = true;
    else if (a == "--autoplay") o.autoplay = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--seconds") {
      double s;
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, s) || s < 0) {
        error = "--seconds needs a number of seconds >= 0, got '" + v + "'";
        return std::nullopt;
      }
      o.seconds = s;
    } else if (a == "--dt") {
      double d;
      if (!value(v)) return std::nullopt;
      if (!ParseDouble(v, d) || d <= 0 || d > 1) {
        error = "--dt needs a frame time in (0, 1] seconds, got '" + v + "'";
        return std::nullopt;
      }
      // The range was checked on the double, but narrowing can still ruin the value: 1e-40 becomes
      // a denormal float and 1e-50 becomes 0.
      o.dt = static_cast<float>(d);
      // Frames take their time as a float; below the normal floats it is 0 or has lost its precision.
      if (!std::isnormal(o.dt)) {
        error = "--dt " + v + " is too small for a frame time: as the frame's float it is " +
                (o.dt == 0 ? std::string("0") : std::string("a denormal number"));
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ParseUnsigned(v, o.seed)) {
        error = "--seed needs a whole number from 0 to 4294967295, got '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--store" || a == "--content" || a == "--input") {
      std::string& path = a == "--store" ? o.storePath : a == "--content" ? o.contentDir : o.inputFile;
      if (!value(path)) return std::nullopt;
      // Empty means the default, which must never be chosen by a slip (the user's own store).
      if (path.empty()) {
        error = a + " needs a path, got ''";
        return std::nullopt;
      }
    } else if (a == "--window") {
      o.window = true;
      // Lifts the default time limit of headless runs, so a window without --seconds stays open
      // until the game quits.
      o.headless = false;
    } else if (a == "--snapshot") {
      // The entry is added before its time is known; a following --at or --every fills in the last
      // one.
      o.snapshots.emplace_back();
      if (!value(o.snapshots.back().path)) return std::nullopt;
    } else if (a == "--at" || a == "--every") {
      double s;
      if (!value(v)) return std::nullopt;
      // Each snapshot takes one time only, so "--snapshot a.png --at 1 --at 2" is refused; a
      // second picture needs its own --snapshot.
      if (o.snapshots.empty() || o.snapshots.back().at || o.snapshots.back().every) {
        error = a + " must follow a --snapshot FILE of its own";
        return std::nullopt;
      }
      // A period of 0 must not get through: FrameOutput steps the due time by the period until it
      // passes the frame's time, and would never finish. A time of 0 is fine for --at and means
      // the first frame.
      if (!ParseDouble(v, s) || s < 0 || (a == "--every" && s <= 0)) {
        error = a + " needs a number of seconds " + (a == "--at" ? ">= 0" : "> 0") + ", got '" + v + "'";
        return std::nullopt;
      }
      (a == "--at" ? o.snapshots.back().at : o.snapshots.back().every) = s;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // A window run without --seconds has no known length and is not checked. With the defaults, 30 s
  // at 1/60 s gives 1800 frames; 1e9 s at 0.1 s gives about 1e10, above the limit of 2147483647,
  // and is refused.
  if (o.seconds || o.headless) {
    const double seconds = o.seconds.value_or(kDefaultHeadlessSeconds);
    const double frames = std::ceil(seconds / static_cast<double>(o.dt));
    if (frames > static_cast<double>(std::numeric_limits<int>::max())) {
      error = "a run of " + engine::FormatDouble(seconds) + " s at frame time " + engine::FormatFloat(o.dt) +
              " s needs " + engine::FormatDouble(frames) + " frames, more than the frame counter holds (" +
              std::to_string(std::numeric_limits<int>::max()) + ")";
      return std::nullopt;
    }
  }
  // A snapshot with neither time would otherwise turn into a single picture of the first frame.
  for (const SnapshotRequest& s : o.snapshots)
    if (!s.at && !s.every) {
      error = "--snapshot " + s.path + " needs --at S or --every S after it";
      return std::nullopt;
    }
  return o;
}

}  // namespace app
