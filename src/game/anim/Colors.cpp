/*
 * Turns a hexadecimal colour text into channel values from 0 to 1. FromHex checks the length and
 * cuts out the pairs; ParseChannel trims each one, reads its digits and scales the number, and a
 * bad pair ends the conversion with a FormatException.
 */
#include "game/anim/Colors.h"

#include <string>

namespace game {

namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string_view TrimWhiteSpace(std::string_view text) {
  while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

FormatException NotAHexNumber(std::string_view pair) {
  return FormatException("\"" + std::string(pair) + "\" is not a hexadecimal number");
}

// One channel pair; white space around its digits is allowed, as a hexadecimal number parser does.
float ParseChannel(std::string_view pair) {
  const std::string_view digits = TrimWhiteSpace(pair);
  if (digits.empty()) throw NotAHexNumber(pair);
  int value = 0;
  for (const char c : digits) {
    const int digit = HexDigit(c);
    if (digit < 0) throw NotAHexNumber(pair);
    // "1A" gives 1 * 16 + 10 = 26, returned as about 0.102; a pair holds two digits at most, so
    // value stays within 255.
    value = value * 16 + digit;
  }
  return static_cast<float>(value) / 255.0f;
}

}  // namespace

engine::Color Colors::FromHex(std::string_view hex) {
  if (hex.size() < 6) throw FormatException("Needs a string with a length of at least 6");
  // Seven characters hold no full alpha pair, so they count as opaque too.
  const std::string_view alpha = hex.size() >= 8 ? hex.substr(6, 2) : std::string_view("FF");
  return {ParseChannel(hex.substr(0, 2)), ParseChannel(hex.substr(2, 2)), ParseChannel(hex.substr(4, 2)),
          ParseChannel(alpha)};
}

}  // namespace game
