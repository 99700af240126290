#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace app {

// The clip's sound as mono 16-bit samples at the given rate, lasting the clip's length: the
// game's own clips each have a recipe, any other name a soft blip pitched by its name. The same
// clip always gives the same samples; the ends fade from and to silence and nothing clips.
std::vector<std::int16_t> SynthesizeClip(const engine::AudioClip& clip, int sampleRate);

}  // namespace app
