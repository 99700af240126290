/*
 * Points the mixer's function pointers straight at the SDL_mixer functions linked into the
 * program, so calls through them need no symbol lookup at run time.
 */
#include "app/sdl/audio/MixerLibrary.h"

namespace app {

// The page links SDL_mixer in.
MixerLibrary::MixerLibrary()
    : openAudio(Mix_OpenAudio),
      querySpec(Mix_QuerySpec),
      closeAudio(Mix_CloseAudio),
      allocateChannels(Mix_AllocateChannels),
      volume(Mix_Volume),
      playChannelTimed(Mix_PlayChannelTimed),
      haltChannel(Mix_HaltChannel),
      playing(Mix_Playing),
      quickLoadRaw(Mix_QuickLoad_RAW),
      freeChunk(Mix_FreeChunk) {}

const char* MixerLibraryName() { return ""; }

}  // namespace app
