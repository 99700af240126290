#pragma once

#include <cstdint>

namespace game {

// Phase of a one-shot scale pop.
enum class ShortScaleAnimType : std::int32_t {
  None = 0,
  Add = 1,
  Remove = 2,
};

}  // namespace game
