#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/sdl/audio/MixerLibrary.h"

namespace app {

// Mono samples in the mixer's layout: each sample copied to every output channel.
std::vector<std::int16_t> MixerFrames(const std::vector<std::int16_t>& mono, int outputChannels);

// One clip's sound in the mixer's layout and the chunk that plays it. The chunk only points at
// the frames, so both live and die together.
class MixerChunk {
 public:
  MixerChunk(const MixerLibrary& mixer, std::vector<std::int16_t> frames);

  // Null for a clip without samples: there is nothing to play.
  Mix_Chunk* get() const { return chunk_.get(); }

 private:
  struct FreeChunk {
    decltype(&Mix_FreeChunk) free;
    void operator()(Mix_Chunk* chunk) const { free(chunk); }
  };

  std::vector<std::int16_t> frames_;
  std::unique_ptr<Mix_Chunk, FreeChunk> chunk_;
};

}  // namespace app
