#pragma once

#include <cstdint>

namespace game {

// The change a size gate announces.
enum class SizeGateType : std::int32_t {
  AddWidth = 0,
  RemoveWidth = 1,
  AddHeight = 2,
  RemoveHeight = 3,
};

}  // namespace game
