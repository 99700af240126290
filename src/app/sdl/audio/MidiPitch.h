#pragma once

#include <cmath>

namespace app {

// The frequency of a MIDI note number (60 is middle C, 69 the A at 440 Hz).
inline float MidiHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

}  // namespace app
