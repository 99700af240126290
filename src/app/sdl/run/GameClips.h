#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"

namespace app {

// Every clip the level scene plays: the sounds manager's, the hit, the fire-mode music and the
// boss's confetti pops, so the sound backend can make them all before the first frame.
std::vector<engine::AudioClip> GameClips();

}  // namespace app
