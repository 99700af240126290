#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The shortest text that reads back as the same float, in std::to_chars's format (fixed or
// scientific, whichever is shorter). The browser's C++ library has no floating-point to_chars
// or from_chars, so both platforms use these.
std::string ShortestText(float number);
// The whole text as a number, or nothing when any of it is not part of one.
std::optional<double> ParseDouble(std::string_view text);

}  // namespace engine
