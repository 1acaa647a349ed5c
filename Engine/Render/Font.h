#pragma once
// Font: a TrueType face drawn into a Surface. Strings are rasterised once per pixel size and kept,
// since a frame redraws the same few labels every time. A font that failed to open draws nothing
// and says why once.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Render/Fwd.h"

namespace engine {

class Font {
 public:
  // The DejaVu face the window and the snapshots use.
  static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  explicit Font(std::string path = kDefaultPath);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool ok() const { return _face != nullptr; }
  const std::string& error() const { return _error; }

  // The size in pixels of one line of text at that pixel size.
  Vector2 Measure(const std::string& text, int pixelSize);
  // Centred on centre; multi-line text is stacked.
  void DrawCentred(Surface& surface, const std::string& text, Vector2 centre, int pixelSize, const Color& color);

 private:
  struct Mask {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
  };
  const Mask& Rasterise(const std::string& line, int pixelSize);

  struct FaceCloser {
    void operator()(void* face) const;
  };
  std::string _error;
  std::unique_ptr<void, FaceCloser> _face;  // TTF_Font, kept opaque so SDL stays out of the header
  bool _initialised = false;
  std::map<std::pair<int, std::string>, Mask> _cache;
};

}  // namespace engine
