/*
 * Converts between a Surface's packed pixels and PNG files. Writing drops the alpha and stores
 * plain RGB, while reading keeps the file's alpha. Both turn a libpng error into a Failure that
 * carries its message.
 */
#include "Engine/Render/Png.h"

#include <png.h>

#include <cstring>
#include <vector>

namespace engine {

// libpng's simplified API: no setjmp across C++ frames.
Result<void> WritePng(const Surface& surface, const std::filesystem::path& path) {
  std::vector<uint8_t> rgb(static_cast<size_t>(surface.width()) * static_cast<size_t>(surface.height()) * 3);
  size_t i = 0;
  for (uint32_t p : surface.pixels()) {
    // 0xFF336699 becomes the bytes 33, 66, 99.
    rgb[i++] = static_cast<uint8_t>(p >> 16);
    rgb[i++] = static_cast<uint8_t>(p >> 8);
    rgb[i++] = static_cast<uint8_t>(p);
  }
  png_image image;
  // The simplified API expects a zeroed struct with its version set before the first call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.width());
  image.height = static_cast<png_uint_32>(surface.height());
  image.format = PNG_FORMAT_RGB;
  // The first 0 asks for no 8-bit conversion; the second, the row stride, means tightly packed
  // rows.
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
    std::string why = image.message;
    png_image_free(&image);
    return Failure{"can't write the snapshot " + path.string() + ": " + why};
  }
  return {};
}

Result<Surface> ReadPng(const std::filesystem::path& path) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    std::string why = image.message;
    png_image_free(&image);
    return Failure{"can't read the image " + path.string() + ": " + why};
  }
  image.format = PNG_FORMAT_BGRA;  // in memory the same bytes as 0xAARRGGBB on a little-endian machine
  // The size is known only once the header has been read. Each uint32_t holds one pixel's four
  // bytes.
  std::vector<uint32_t> pixels(static_cast<size_t>(image.width) * image.height);
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    std::string why = image.message;
    png_image_free(&image);
    return Failure{"can't read the image " + path.string() + ": " + why};
  }
  return Surface(static_cast<int>(image.width), static_cast<int>(image.height), std::move(pixels));
}

}  // namespace engine
