#pragma once

#include "engine/math/Vector3.h"

namespace scene {

// The runner's trigger volume, which the level's colliders are sized against: centred on a row
// of ingredients it slices every one of them, at x = 0 it touches a wall standing at either
// edge of the band, and at one edge it passes a wall standing at the other.
inline constexpr engine::Vector3 kRunnerTriggerSize{0.6f, 1.6f, 0.6f};

}  // namespace scene
