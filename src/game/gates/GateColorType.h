#pragma once

#include <cstdint>

namespace game {

// The tint of a gate's panel.
enum class GateColorType : std::int32_t {
  Default = 0,
  Red = 1,
  Green = 2,
};

}  // namespace game
