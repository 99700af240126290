#pragma once

#include <cstdint>
#include <string>

namespace game {

// The "N0" number format: grouped thousands, no decimals ("1,234").
std::string GroupedDigits(std::int32_t value);

}  // namespace game
