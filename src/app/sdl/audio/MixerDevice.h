#pragma once

#include "app/sdl/audio/MixerLibrary.h"

namespace app {

// SDL's audio subsystem with SDL_mixer's output open on it, 16-bit, for as long as it lives.
// Throws SdlError (app/sdl/window/GlWindow.h) saying why when there is no device to open.
class MixerDevice {
 public:
  MixerDevice();
  MixerDevice(const MixerDevice&) = delete;
  MixerDevice& operator=(const MixerDevice&) = delete;
  ~MixerDevice();

  // What the device settled on, which chunks must match.
  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  const MixerLibrary& mixer() const { return mixer_; }

 private:
  MixerLibrary mixer_;
  int sampleRate_ = 0;
  int channels_ = 0;
};

}  // namespace app
