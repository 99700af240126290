#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/math/Color.h"

namespace game {

// A text that is no colour: too short, or a channel that is no hexadecimal number.
class FormatException : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class Colors {
 public:
  // "RRGGBB" or "RRGGBBAA" in hexadecimal digits of either case, without a leading '#';
  // alpha is opaque when absent, and characters after the eighth are ignored.
  // Throws FormatException for a text of fewer than 6 characters or a pair that is no number.
  static engine::Color FromHex(std::string_view hex);
};

}  // namespace game
