/*
 * Formats an integer with a comma between groups of three digits, placing the sign separately.
 */
#include "game/ui/GroupedDigits.h"

namespace game {

std::string GroupedDigits(std::int32_t value) {
  // Widened first, since negating the smallest 32-bit value would overflow.
  const std::int64_t wide = value;
  const std::string digits = std::to_string(wide < 0 ? -wide : wide);
  std::string grouped = wide < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

}  // namespace game
