#pragma once

#include <cstdint>

namespace game {

// What the combo meter shows.
enum class ComboShowState : std::int32_t {
  Hide = 0,  // hidden (or fading in), below the show threshold
  Show = 1,  // visible, normal mode
  Fire = 2,  // fire mode
};

}  // namespace game
