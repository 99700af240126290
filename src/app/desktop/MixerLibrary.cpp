/*
 * Loads SDL_mixer at run time and looks up its functions by name when a MixerLibrary is
 * constructed. A missing library or symbol throws SdlError, so a constructed object has found
 * every function looked up here.
 */
#include "app/sdl/audio/MixerLibrary.h"

#include <dlfcn.h>

#include <string>

#include "app/sdl/window/GlWindow.h"

namespace app {
namespace {

void* Load() {
  // Never unloaded: what it still holds at exit stays its own for the leak checker.
  void* handle = dlopen(MixerLibraryName(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) throw SdlError(std::string("cannot load SDL_mixer: ") + dlerror());
  return handle;
}

// The compiler cannot check name against Function, so each name must match the member whose type
// is passed.
template <typename Function>
Function Find(void* library, const char* name) {
  void* found = dlsym(library, name);
  if (!found) throw SdlError(std::string("SDL_mixer has no ") + name);
  return reinterpret_cast<Function>(found);
}

}  // namespace

// handle_ is set before the lookups, so when one throws, dlclose still drops the reference;
// RTLD_NODELETE keeps the library mapped even then.
MixerLibrary::MixerLibrary() : handle_(Load(), dlclose) {
  void* library = handle_.get();
  openAudio = Find<decltype(openAudio)>(library, "Mix_OpenAudio");
  querySpec = Find<decltype(querySpec)>(library, "Mix_QuerySpec");
  closeAudio = Find<decltype(closeAudio)>(library, "Mix_CloseAudio");
  allocateChannels = Find<decltype(allocateChannels)>(library, "Mix_AllocateChannels");
  volume = Find<decltype(volume)>(library, "Mix_Volume");
  playChannelTimed = Find<decltype(playChannelTimed)>(library, "Mix_PlayChannelTimed");
  haltChannel = Find<decltype(haltChannel)>(library, "Mix_HaltChannel");
  playing = Find<decltype(playing)>(library, "Mix_Playing");
  quickLoadRaw = Find<decltype(quickLoadRaw)>(library, "Mix_QuickLoad_RAW");
  freeChunk = Find<decltype(freeChunk)>(library, "Mix_FreeChunk");
}

const char* MixerLibraryName() { return SLICE_RUNNER_MIXER_LIBRARY; }

}  // namespace app
