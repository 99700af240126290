#pragma once

#include <cstdint>

namespace game {

// Whether a shake is running.
enum class ShakeAnimType : std::int32_t {
  None = 0,
  Shake = 1,
};

}  // namespace game
