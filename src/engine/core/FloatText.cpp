/*
 * Converts between numbers and text: floats are written as briefly as possible while still reading
 * back unchanged, and only plain decimal text is parsed. Writing first finds the digits and
 * exponent, then lays them out both ways and picks one.
 */
#include "engine/core/FloatText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

// The fewest significant digits that read back as number, and the exponent of the first.
struct Digits {
  std::string digits;
  int exponent = 0;
};

// Tries one more digit each round until the text reads back as the same float. 12.5 stops at
// "1.25e+01", giving digits "125" and exponent 1. Nine significant digits suffice for a float, so
// the limit also ends the loop.
Digits ShortestDigits(float number) {
  char text[48];
  for (int precision = 0;; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, static_cast<double>(number));
    if (std::strtof(text, nullptr) == number || precision >= 9) break;
  }
  Digits result;
  const std::string_view all(text);
  const std::size_t e = all.find('e');
  for (const char c : all.substr(0, e)) {
    if (c >= '0' && c <= '9') result.digits.push_back(c);
  }
  result.exponent = std::atoi(text + e + 1);
  while (result.digits.size() > 1 && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

std::string Scientific(const Digits& d) {
  std::string text = d.digits.substr(0, 1);
  if (d.digits.size() > 1) text += "." + d.digits.substr(1);
  char exponent[16];
  std::snprintf(exponent, sizeof exponent, "e%c%02d", d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
  return text + exponent;
}

// The exponent places the point: "125" with exponent 1 has two integer digits and becomes "12.5",
// while "1" with exponent -5 gets four zeros after "0." and becomes "0.00001".
std::string Fixed(float number, const Digits& d) {
  const int integerDigits = d.exponent + 1;
  const int count = static_cast<int>(d.digits.size());
  if (integerDigits <= 0) return "0." + std::string(static_cast<std::size_t>(-integerDigits), '0') + d.digits;
  // A whole number is written exactly, not as its shortest digits padded with zeros.
  if (integerDigits >= count) {
    // 1073741824 has the shortest digits "10737418", which padding would turn into 1073741800. The
    // largest float has 39 digits, so text is big enough.
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(number));
    return text;
  }
  return d.digits.substr(0, static_cast<std::size_t>(integerDigits)) + "." +
         d.digits.substr(static_cast<std::size_t>(integerDigits));
}

}  // namespace

std::string ShortestText(float number) {
  if (number == 0) return std::signbit(number) ? "-0" : "0";
  const std::string sign = number < 0 ? "-" : "";
  const Digits digits = ShortestDigits(std::fabs(number));
  const std::string fixed = Fixed(std::fabs(number), digits);
  const std::string scientific = Scientific(digits);
  // A tie goes to the fixed form: 10000 stays as it is, but 100000 becomes "1e+05".
  return sign + (scientific.size() < fixed.size() ? scientific : fixed);
}

std::optional<double> ParseDouble(std::string_view text) {
  // strtod also takes leading spaces, hexadecimal and "inf"; only plain decimal text is a number here.
  if (text.empty() || text.front() == '+') return std::nullopt;
  for (const char c : text) {
    const bool allowed = (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E';
    if (!allowed) return std::nullopt;
  }
  // strtod needs a terminated string, which a string_view does not promise.
  const std::string copy(text);
  char* end = nullptr;
  const double value = std::strtod(copy.c_str(), &end);
  // Rejects text that is a number only in part, such as "1e" or "1.5-", and a lone "-".
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  return value;
}

}  // namespace engine
