/*
 * Turns numbers and composite format strings into text, built on std::to_chars, which ignores the
 * locale. FormatComposite scans the format once, copies literal text and hands each
 * {index:specifier} item to FormatOne, which picks a layout from the argument kind and the
 * specifier letter. Floating values go through General or FixedDigits, integers through
 * UnsignedText, and FormatOne puts the sign on last. A malformed format ends in Fail, which
 * throws, so the caller gets no partial text.
 */
#include "Engine/Core/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {

std::string NonFinite(double v) {
  if (std::isnan(v)) return "NaN";
  return v > 0 ? "Infinity" : "-Infinity";
}

// Shortest round-trip digits laid out in the general format; `threshold` is the number of
// integer digits shown before switching to scientific notation.
template <class T>
std::string General(T v, int threshold) {
  // Handled first because to_chars writes inf and nan without an 'e', and the exponent parsing
  // below relies on finding one.
  if (!std::isfinite(v)) return NonFinite(static_cast<double>(v));
  if (v == 0) return std::signbit(v) ? "-0" : "0";
  std::array<char, 64> buf{};
  // With no precision given, to_chars writes the fewest digits that read back as the same T. T
  // must therefore stay float for floats: 0.1f widened to double would come out as
  // 0.10000000149011612.
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific);
  std::string_view sci(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
  bool negative = sci.front() == '-';
  if (negative) sci.remove_prefix(1);
  std::size_t e = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, e))
    if (c != '.') digits += c;
  int exponent = 0;
  std::string_view expText = sci.substr(e + 1);
  if (expText.front() == '+') expText.remove_prefix(1);
  std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

  auto count = static_cast<int>(digits.size());
  // The value is 0.d1d2... x 10^scale.
  int scale = exponent + 1;
  std::string out = negative ? "-" : "";
  // With threshold 7, 1.5e10f has digits 15 and scale 11, above max(2, 7), so it becomes 1.5E+10.
  // 0.0001f has scale -3 and stays 0.0001, while 0.00001f has scale -4 and becomes 1E-05.
  if (scale > std::max(count, threshold) || scale < -3) {
    out += digits[0];
    if (count > 1) {
      out += '.';
      out.append(digits, 1);
    }
    out += 'E';
    out += exponent < 0 ? '-' : '+';
    std::string expDigits = std::to_string(std::abs(exponent));
    if (expDigits.size() < 2) out += '0';
    out += expDigits;
  } else if (scale <= 0) {
    out += "0.";
    out.append(static_cast<std::size_t>(-scale), '0');
    out += digits;
  } else if (scale >= count) {
    out += digits;
    // Shortest digits drop trailing zeros, so they are put back: 1200 has digits 12 and scale 4,
    // which adds two.
    out.append(static_cast<std::size_t>(scale - count), '0');
  } else {
    out.append(digits, 0, static_cast<std::size_t>(scale));
    out += '.';
    out.append(digits, static_cast<std::size_t>(scale));
  }
  return out;
}

// True when |v| lies exactly half way between two multiples of 10^-decimals. A binary
// fraction m * 2^e (m odd, e < 0) has exactly -e decimals, the last one a 5.
bool IsDecimalTie(double v, int decimals) {
  int exp2 = 0;
  double f = std::frexp(std::fabs(v), &exp2);
  // Scaling the fraction by 2^53 makes the whole mantissa an integer without loss. For 0.125 the
  // loop strips it down to m = 1 with exp2 = -3, so it is a tie at exactly 2 decimals.
  auto m = static_cast<uint64_t>(std::ldexp(f, 53));
  exp2 -= 53;
  // Zero has no set bit, so the loop below would never end.
  if (m == 0) return false;
  while ((m & 1u) == 0) {
    m >>= 1;
    ++exp2;
  }
  return -exp2 == decimals + 1;
}

// Digits of |v| with exactly `decimals` decimals, halves away from zero.
std::string FixedDigits(double v, int decimals) {
  double a = std::fabs(v);
  std::array<char, 512> buf{};
  // to_chars rounds an exact half to even, giving 0.12 for 0.125 at 2 decimals, so a tie is
  // printed with one more decimal and rounded by hand. The buffer holds the longest case: 309
  // integer digits, the point and 100 decimals.
  bool tie = IsDecimalTie(a, decimals);
  auto res =
      std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed, tie ? decimals + 1 : decimals);
  std::string s(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
  if (!tie) return s;
  // Drop the exact trailing 5 and carry one into the last kept digit.
  s.pop_back();
  // With 0 decimals the point is left at the end: 2.5 becomes 2. and then 2, before the carry
  // makes it 3.
  if (s.back() == '.') s.pop_back();
  int i = static_cast<int>(s.size()) - 1;
  for (; i >= 0; --i) {
    char& c = s[static_cast<std::size_t>(i)];
    if (c == '.') continue;
    if (c == '9') {
      c = '0';
    } else {
      ++c;
      break;
    }
  }
  // The carry ran past the first digit: 9.5 at 0 decimals goes 9, 0, 10.
  if (i < 0) s.insert(s.begin(), '1');
  return s;
}

// Expects bare digits, since a leading '-' would count as one and turn -123 into -,123. Commas go
// in from the right so the positions still to come don't shift: 1234567.89, 1234,567.89,
// 1,234,567.89.
std::string Group(std::string digits) {
  std::size_t end = digits.find('.');
  if (end == std::string::npos) end = digits.size();
  for (std::size_t i = end; i > 3; i -= 3) digits.insert(i - 3, 1, ',');
  return digits;
}

std::string UnsignedText(unsigned long long v) {
  std::array<char, 32> buf{};
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), v);
  return std::string(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
}

[[noreturn]] void Fail(const std::string& what, std::string_view format) {
  throw std::invalid_argument("Format: " + what + " in \"" + std::string(format) + "\"");
}

using Arg = detail::FormatArg;

std::string FormatOne(const Arg& arg, std::string_view specifier, std::size_t index, std::string_view format) {
  switch (arg.kind) {
    case Arg::Kind::Bool: return arg.i != 0 ? "True" : "False";
    case Arg::Kind::Text: return std::string(arg.text);
    default: break;
  }
  bool isInt = arg.kind == Arg::Kind::Int || arg.kind == Arg::Kind::UInt;
  // signbit rather than a comparison with zero, so that negative zero is caught too; -0.001 under
  // F2 likewise gives -0.00.
  bool negative = arg.kind == Arg::Kind::Int ? arg.i < 0 : (!isInt && std::signbit(arg.d));
  // Magnitude of an integer argument; the unsigned negation also covers LLONG_MIN.
  unsigned long long magnitude =
      arg.kind == Arg::Kind::UInt
          ? arg.u
          : (arg.i < 0 ? 0ull - static_cast<unsigned long long>(arg.i) : static_cast<unsigned long long>(arg.i));
  if (specifier.empty()) {
    if (isInt) return (negative ? "-" : "") + UnsignedText(magnitude);
    // Casting back to float loses nothing, as d was widened from one, and it selects the float
    // digits and threshold.
    return arg.kind == Arg::Kind::Float ? FormatFloat(static_cast<float>(arg.d)) : FormatDouble(arg.d);
  }

  char letter = static_cast<char>(specifier[0] & ~0x20);  // upper case
  std::string_view precisionText = specifier.substr(1);
  int precision = -1;
  if (!precisionText.empty()) {
    auto res = std::from_chars(precisionText.data(), precisionText.data() + precisionText.size(), precision);
    // from_chars stops at the first character it can't use, so the pointer check is what rejects
    // F2x. The limit of 99 keeps FixedDigits within its buffer.
    if (res.ec != std::errc() || res.ptr != precisionText.data() + precisionText.size() || precision > 99)
      Fail("bad format specifier \"" + std::string(specifier) + "\" for argument " + std::to_string(index), format);
  }
  auto sign = [&](std::string body) { return negative ? "-" + body : body; };

  switch (letter) {
    case 'G':
      if (precision >= 0) break;
      return FormatOne(arg, {}, index, format);
    case 'D': {
      if (!isInt) Fail("D format on a non-integer argument " + std::to_string(index), format);
      std::string body = UnsignedText(magnitude);
      // Padding goes in before the sign, so -42 under D5 gives -00042.
      if (precision > static_cast<int>(body.size()))
        body.insert(0, static_cast<std::size_t>(precision) - body.size(), '0');
      return sign(body);
    }
    case 'F':
    case 'N': {
      int decimals = precision < 0 ? 2 : precision;
      std::string body;
      if (isInt) {
        body = UnsignedText(magnitude);
        if (decimals > 0) body += '.' + std::string(static_cast<std::size_t>(decimals), '0');
      } else {
        // Returned without sign(), because NonFinite already writes the minus.
        if (!std::isfinite(arg.d)) return NonFinite(arg.d);
        body = FixedDigits(arg.d, decimals);
      }
      return sign(letter == 'N' ? Group(body) : body);
    }
    default: break;
  }
  Fail("unsupported format specifier \"" + std::string(specifier) + "\" for argument " + std::to_string(index), format);
}

}  // namespace

std::string FormatFloat(float value) { return General(value, 7); }

std::string FormatDouble(double value) { return General(value, 15); }

std::string FormatInt(long long value) {
  std::array<char, 32> buf{};
  auto res = std::to_chars(buf.data(), buf.data() + buf.size(), value);
  return std::string(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));
}

std::string detail::FormatComposite(std::string_view format, const FormatArg* args, std::size_t count) {
  std::string out;
  out.reserve(format.size() + 16 * count);
  std::size_t i = 0;
  const std::size_t n = format.size();
  while (i < n) {
    char c = format[i];
    if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Fail("lone '}' at position " + std::to_string(i), format);
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    if (i + 1 < n && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    // The first '}' ends the item, so in {0:F2}}} the last two braces form a literal one.
    std::size_t close = format.find('}', i + 1);
    if (close == std::string_view::npos) Fail("unclosed '{' at position " + std::to_string(i), format);
    std::string_view item = format.substr(i + 1, close - i - 1);
    std::size_t colon = item.find(':');
    std::string_view indexText = item.substr(0, colon);
    std::string_view specifier = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
    std::size_t index = 0;
    auto res = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // from_chars skips no spaces and, for an unsigned type, takes no minus, so { 0} and {-1} both
    // fail here.
    if (indexText.empty() || res.ec != std::errc() || res.ptr != indexText.data() + indexText.size())
      Fail("bad argument index \"" + std::string(indexText) + "\" at position " + std::to_string(i), format);
    if (index >= count)
      Fail("argument index " + std::to_string(index) + " out of range (" + std::to_string(count) + " given)", format);
    out += FormatOne(args[index], specifier, index, format);
    i = close + 1;
  }
  return out;
}

}  // namespace engine
