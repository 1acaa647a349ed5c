/*
 * Converts colours between floats, hue-saturation-value, bytes and hex text. Both directions of
 * the text conversion pass through Color32, so hex strings carry 8 bits per channel and a
 * component above 1 is written as FF.
 */
#include "Engine/Math/Color.h"

#include <cmath>

namespace engine {

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
  float max = Mathf::Max({rgb.r, rgb.g, rgb.b});
  float min = Mathf::Min({rgb.r, rgb.g, rgb.b});
  float delta = max - min;
  v = max;
  s = max > 0.0f ? delta / max : 0.0f;
  // Greys have no hue; returning 0 here also avoids dividing by a zero delta.
  if (delta <= 0.0f) {
    h = 0.0f;
    return;
  }
  float sector;
  // The hue circle has six sectors with red at 0, green at 2 and blue at 4; the difference of the
  // other two channels shifts the hue by up to one sector either way. (1, 0, 0.5) gives -0.5, so h
  // is about -0.083 and wraps to 0.917.
  if (max == rgb.r) {
    sector = (rgb.g - rgb.b) / delta;
  } else if (max == rgb.g) {
    sector = (rgb.b - rgb.r) / delta + 2.0f;
  } else {
    sector = (rgb.r - rgb.g) / delta + 4.0f;
  }
  h = sector / 6.0f;
  if (h < 0.0f) h += 1.0f;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
  if (s <= 0.0f) {
    float c = hdr ? v : Mathf::Clamp01(v);
    return {c, c, c, 1.0f};
  }
  // A NaN or infinite hue would reach the cast to int below, which is undefined for it.
  if (!std::isfinite(h)) h = 0.0f;
  // Subtracting the floor wraps negatives too: -0.25 becomes 0.75, so h6 is 4.5, sector 4 and f
  // 0.5.
  float h6 = (h - std::floor(h)) * 6.0f;
  int sector = static_cast<int>(std::floor(h6));
  float f = h6 - static_cast<float>(sector);
  float p = v * (1.0f - s);
  float q = v * (1.0f - s * f);
  float t = v * (1.0f - s * (1.0f - f));
  Color c;
  // A tiny negative hue can round up to exactly 1 when wrapped, giving sector 6; the remainder
  // brings it back to red.
  switch (sector % 6) {
    case 0: c = {v, t, p}; break;
    case 1: c = {q, v, p}; break;
    case 2: c = {p, v, t}; break;
    case 3: c = {p, q, v}; break;
    case 4: c = {t, p, v}; break;
    default: c = {v, p, q}; break;
  }
  if (!hdr) {
    c.r = Mathf::Clamp01(c.r);
    c.g = Mathf::Clamp01(c.g);
    c.b = Mathf::Clamp01(c.b);
  }
  return c;
}

namespace {

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f)); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendHex(std::string& out, uint8_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  out += kDigits[value >> 4];
  out += kDigits[value & 15];
}

}  // namespace

Color32 Color32::FromColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
  if (text.empty() || text[0] != '#') return false;
  std::string_view hex = text.substr(1);
  // The even length also keeps hex[i + 1] below in range.
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Alpha starts at 255, so six digits give an opaque colour.
  uint8_t channels[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]);
    int lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    channels[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  color = Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
  Color32 c = Color32::FromColor(color);
  std::string out;
  AppendHex(out, c.r);
  AppendHex(out, c.g);
  AppendHex(out, c.b);
  return out;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
  std::string out = ToHtmlStringRGB(color);
  AppendHex(out, Color32::FromColor(color).a);
  return out;
}

}  // namespace engine
