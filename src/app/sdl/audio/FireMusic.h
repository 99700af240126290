#pragma once

#include "app/sdl/audio/SoundCanvas.h"

namespace app {

// Fire mode's music: four bars of bass, arpeggio and drums filling the canvas exactly, with every
// note over before the end, so the clip loops without a seam.
void ComposeFireMusic(SoundCanvas& canvas);

}  // namespace app
