#include "app/sdl/audio/MixerDevice.h"

#include <SDL.h>

#include <string>

#include "app/sdl/window/GlWindow.h"

namespace app {
namespace {

constexpr int kSampleRate = 44100;
// Every clip is synthesised in one channel: mixed in one, it is what two identical ones would be
// once the system spreads it over the speakers, at half the clips' memory and mixing.
constexpr int kMono = 1;
// About 12 ms at 44.1 kHz: a slice is heard with the blade, not a frame later.
constexpr int kBufferFrames = 512;

}  // namespace

MixerDevice::MixerDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
    throw SdlError(std::string("cannot start SDL's audio: ") + SDL_GetError());
  if (mixer_.openAudio(kSampleRate, AUDIO_S16SYS, kMono, kBufferFrames) != 0) {
    const std::string reason = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw SdlError("cannot open the audio device: " + reason);
  }
  Uint16 format = 0;
  mixer_.querySpec(&sampleRate_, &format, &channels_);
  if (format != AUDIO_S16SYS) {
    mixer_.closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    throw SdlError("the audio device does not take 16-bit samples");
  }
}

MixerDevice::~MixerDevice() {
  mixer_.haltChannel(-1);
  mixer_.closeAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace app
