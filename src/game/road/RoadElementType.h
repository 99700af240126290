/*
 * Defines the kinds of road element; Empty is zero, the value-initialised state.
 */
#pragma once

#include <cstdint>

namespace game {

enum class RoadElementType : std::int32_t {
  Empty = 0,
};

}  // namespace game
