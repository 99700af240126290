#include "app/desktop/audio/MixerLibrary.h"

#include <string>

#include "app/desktop/window/GlWindow.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace app {

#ifdef __EMSCRIPTEN__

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

MixerLibrary::~MixerLibrary() = default;

const char* MixerLibraryName() { return ""; }

#else

namespace {

void* Load() {
  // Never unloaded: what it still holds at exit stays its own for the leak checker.
  void* handle = dlopen(MixerLibraryName(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
  if (!handle) throw SdlError(std::string("cannot load SDL_mixer: ") + dlerror());
  return handle;
}

template <typename Function>
Function Find(void* library, const char* name) {
  void* found = dlsym(library, name);
  if (!found) throw SdlError(std::string("SDL_mixer has no ") + name);
  return reinterpret_cast<Function>(found);
}

}  // namespace

MixerLibrary::MixerLibrary() : handle_(Load()) {
  try {
    openAudio = Find<decltype(openAudio)>(handle_, "Mix_OpenAudio");
    querySpec = Find<decltype(querySpec)>(handle_, "Mix_QuerySpec");
    closeAudio = Find<decltype(closeAudio)>(handle_, "Mix_CloseAudio");
    allocateChannels = Find<decltype(allocateChannels)>(handle_, "Mix_AllocateChannels");
    volume = Find<decltype(volume)>(handle_, "Mix_Volume");
    playChannelTimed = Find<decltype(playChannelTimed)>(handle_, "Mix_PlayChannelTimed");
    haltChannel = Find<decltype(haltChannel)>(handle_, "Mix_HaltChannel");
    playing = Find<decltype(playing)>(handle_, "Mix_Playing");
    quickLoadRaw = Find<decltype(quickLoadRaw)>(handle_, "Mix_QuickLoad_RAW");
    freeChunk = Find<decltype(freeChunk)>(handle_, "Mix_FreeChunk");
  } catch (...) {
    dlclose(handle_);
    throw;
  }
}

MixerLibrary::~MixerLibrary() { dlclose(handle_); }

const char* MixerLibraryName() { return SLICE_RUNNER_MIXER_LIBRARY; }

#endif

}  // namespace app
