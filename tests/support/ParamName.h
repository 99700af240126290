#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace testing_support {

// A test-case name for an integer of either sign: names take letters, digits and '_' only, so
// -5 reads "Minus5" after the prefix.
inline std::string SignedName(std::string_view prefix, std::int64_t value) {
  return std::string(prefix) + (value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value));
}

}  // namespace testing_support
