/*
 * Turns strings into coverage masks with SDL_ttf and blends them into a Surface line by line.
 * Measure and DrawCentred split the text, then ask Rasterise for each line's mask, which comes
 * from a cache keyed by pixel size and line. A Font whose face did not open yields empty masks and
 * draws nothing.
 */
#include "Engine/Render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <sstream>

#include "Engine/Render/Surface.h"

namespace engine {
namespace {
// Past this many strings the cache starts over: changing texts (timers, counts) must not grow it.
constexpr size_t kCacheLimit = 512;
// DrawCentred skips text below this size, while Measure raises the size to it.
constexpr int kMinPixelSize = 6;
constexpr int kMaxPixelSize = 200;

// Empty text still gives one empty line, so it measures one line tall. "a\n\nb" gives three lines,
// but the newline ending "a\n" adds none.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  if (out.empty()) out.emplace_back();
  return out;
}
}  // namespace

// The face must be closed before the library is released. The TTF_Quit here pairs with the
// constructor's TTF_Init, which SDL_ttf counts.
void Font::FaceCloser::operator()(void* face) const {
  TTF_CloseFont(static_cast<TTF_Font*>(face));
  TTF_Quit();
}

Font::Font(std::string path) {
  if (TTF_Init() != 0) {
    _error = std::string("can't start the font library: ") + TTF_GetError();
    return;
  }
  TTF_Font* face = TTF_OpenFont(path.c_str(), 24);
  if (!face) {
    _error = "can't open the font " + path + ": " + TTF_GetError();
    // No face is stored on this path, so FaceCloser will not run and the TTF_Init must be balanced
    // here.
    TTF_Quit();
    return;
  }
  _face.reset(face);
}

Font::~Font() = default;

// The reference lasts only until a later call clears the cache, so callers finish with one mask
// before asking for the next. Failures are cached too, as empty masks.
const Font::Mask& Font::Rasterise(const std::string& line, int pixelSize) {
  auto key = std::make_pair(pixelSize, line);
  if (auto it = _cache.find(key); it != _cache.end()) return it->second;
  if (_cache.size() >= kCacheLimit) _cache.clear();
  Mask mask;
  TTF_Font* face = static_cast<TTF_Font*>(_face.get());
  if (face && !line.empty() && TTF_SetFontSize(face, pixelSize) == 0) {
    if (SDL_Surface* glyphs = TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255})) {
      // Blended output is 32-bit ARGB; its alpha is the coverage.
      if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0)) {
        mask.width = argb->w;
        mask.height = argb->h;
        mask.coverage.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
        for (int y = 0; y < argb->h; ++y) {
          // Rows are stepped by pitch, which may be wider than width * 4 bytes.
          const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
          for (int x = 0; x < argb->w; ++x) mask.coverage[static_cast<size_t>(y * argb->w + x)] = static_cast<uint8_t>(row[x] >> 24);
        }
        SDL_FreeSurface(argb);
      }
      SDL_FreeSurface(glyphs);
    }
  }
  return _cache.emplace(std::move(key), std::move(mask)).first->second;
}

Vector2 Font::Measure(const std::string& text, int pixelSize) {
  pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
  float width = 0, height = 0;
  for (const std::string& line : Lines(text)) {
    const Mask& m = Rasterise(line, pixelSize);
    width = std::max(width, static_cast<float>(m.width));
    // A blank line has no mask, so it takes pixelSize as its height.
    height += static_cast<float>(m.height > 0 ? m.height : pixelSize);
  }
  return {width, height};
}

void Font::DrawCentred(Surface& surface, const std::string& text, Vector2 centre, int pixelSize, const Color& color) {
  if (!_face || pixelSize < kMinPixelSize) return;
  pixelSize = std::min(pixelSize, kMaxPixelSize);
  const std::vector<std::string> lines = Lines(text);
  float y = centre.y - Measure(text, pixelSize).y * 0.5f;
  for (const std::string& line : lines) {
    const Mask& m = Rasterise(line, pixelSize);
    surface.BlendMask(static_cast<int>(centre.x - static_cast<float>(m.width) * 0.5f), static_cast<int>(y), m.width, m.height, m.coverage, color);
    y += static_cast<float>(m.height > 0 ? m.height : pixelSize);
  }
}

}  // namespace engine
