#pragma once

#include <SDL_mixer.h>

#include <memory>

namespace app {

// The functions of SDL_mixer the game's sound calls. The library is loaded when the sound starts,
// not with the program: it brings in every codec it knows (fluidsynth and its chain among them,
// none of which the game's synthesised clips need), and binding them all held the launch back by
// about 8 ms before the game's first line ran. LibraryWarmUp loads it ahead on its thread. The
// browser links it in and takes the functions as they are. Each platform's folder defines the
// class's functions.
class MixerLibrary {
 public:
  // Throws SdlError (app/sdl/window/GlWindow.h) saying why when the library or one of its
  // functions cannot be found.
  MixerLibrary();
  MixerLibrary(const MixerLibrary&) = delete;
  MixerLibrary& operator=(const MixerLibrary&) = delete;
  ~MixerLibrary() = default;

  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_QuerySpec) querySpec = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
  decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;

 private:
  // The library where the platform loads it, closed with it.
  std::unique_ptr<void, int (*)(void*)> handle_{nullptr, nullptr};
};

// The file the loader finds SDL_mixer by; empty where it is linked in.
const char* MixerLibraryName();

}  // namespace app
