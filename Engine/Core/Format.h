#pragma once
// Invariant-culture number text and composite formatting, the way labels and log lines
// are written throughout the game.
//
// General format (FormatFloat, FormatDouble, and "{0}" of a float or double): the shortest
// digits that read back as the same value, "." as the separator, no trailing ".0":
// 12 -> "12", 12.5f -> "12.5", 0.1f -> "0.1". Scientific notation ("1E-05", "1.5E+10") once
// the decimal exponent is below -4, or the value needs more integer digits than both its own
// significant digits and 7 (float) / 15 (double). NaN -> "NaN", infinities -> "Infinity" and
// "-Infinity". Negative zero keeps its sign ("-0", and "-0.00" under :F2).
//
// Format("{0} of {1}", a, b): "{n}" inserts argument n (any order, repeats allowed), "{{" and
// "}}" are literal braces. Format specifiers after a colon, case-insensitive:
//   :F<n>  fixed point, n decimals (default 2), rounding the exact binary value; an exact half
//          goes away from zero (0.125f -> "0.13", while 1.005f, stored just below, gives "1.00")
//   :N<n>  as F, with "," between thousands
//   :D<n>  integers only, at least n digits, zero-padded after the sign
//   :G     the general format above
// Strings and bools ignore any specifier. A malformed format (bad or out-of-range index, unclosed
// '{', lone '}', unknown specifier, D on a non-integer) throws std::invalid_argument naming the
// problem and the format text.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

std::string FormatFloat(float value);
std::string FormatDouble(double value);
std::string FormatInt(long long value);

namespace detail {

struct FormatArg {
  enum class Kind { Int, UInt, Float, Double, Bool, Text };
  Kind kind = Kind::Int;
  long long i = 0;
  unsigned long long u = 0;
  double d = 0;  // also holds floats, exactly
  std::string_view text;
};

template <class T>
FormatArg MakeFormatArg(const T& value) {
  using U = std::remove_cv_t<T>;
  FormatArg a;
  if constexpr (std::is_same_v<U, bool>) {
    a.kind = FormatArg::Kind::Bool;
    a.i = value ? 1 : 0;
  } else if constexpr (std::is_same_v<U, char>) {
    a.kind = FormatArg::Kind::Text;
    a.text = std::string_view(&value, 1);
  } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
    a.kind = FormatArg::Kind::Int;
    a.i = static_cast<long long>(value);
  } else if constexpr (std::is_integral_v<U>) {
    a.kind = FormatArg::Kind::UInt;
    a.u = static_cast<unsigned long long>(value);
  } else if constexpr (std::is_same_v<U, float>) {
    a.kind = FormatArg::Kind::Float;
    a.d = static_cast<double>(value);
  } else if constexpr (std::is_floating_point_v<U>) {
    a.kind = FormatArg::Kind::Double;
    a.d = static_cast<double>(value);
  } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
    a.kind = FormatArg::Kind::Text;
    if constexpr (std::is_pointer_v<U>) {
      if (value != nullptr) a.text = std::string_view(value);
    } else {
      a.text = std::string_view(value);
    }
  } else {
    static_assert(sizeof(U) == 0, "Format takes numbers, bools, chars and strings");
  }
  return a;
}

std::string FormatComposite(std::string_view format, const FormatArg* args, std::size_t count);

}  // namespace detail

template <class... A>
std::string Format(std::string_view format, const A&... args) {
  const std::array<detail::FormatArg, sizeof...(A)> list{detail::MakeFormatArg(args)...};
  return detail::FormatComposite(format, list.data(), list.size());
}

}  // namespace engine
