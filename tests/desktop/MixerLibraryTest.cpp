#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "app/sdl/audio/MixerLibrary.h"

namespace {

TEST(MixerLibrary, FindsSdlMixersOwnFunctions) {
  const app::MixerLibrary mixer;
  // This test links SDL_mixer itself: the loaded library must be that very one.
  EXPECT_EQ(mixer.playing, &Mix_Playing);
  EXPECT_EQ(mixer.playChannelTimed, &Mix_PlayChannelTimed);
  EXPECT_EQ(mixer.freeChunk, &Mix_FreeChunk);
}

}  // namespace
