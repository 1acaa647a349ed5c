#pragma once
// The play-through's readable lines: "<game time> <what happened>", the time with two decimals, so
// that two runs with the same seed can be compared byte for byte.
#include <functional>
#include <string>

namespace app::autoplay {

class PlayLog {
 public:
  using Sink = std::function<void(const std::string&)>;
  explicit PlayLog(Sink sink) : _sink(std::move(sink)) {}

  void Line(double time, const std::string& text) const;
  // A line without a time (the summary's).
  void Plain(const std::string& text) const { if (_sink) _sink(text); }

  static std::string Fixed(double value, int decimals = 2);

 private:
  Sink _sink;
};

}  // namespace app::autoplay
