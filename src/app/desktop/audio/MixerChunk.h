#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace app {

// One clip's sound in the mixer's layout (the mono samples copied to every output channel) and
// the chunk that plays it. The chunk only points at the samples, so both live and die together.
class MixerChunk {
 public:
  MixerChunk(const std::vector<std::int16_t>& mono, int outputChannels);

  // Null for a clip without samples: there is nothing to play.
  Mix_Chunk* get() const { return chunk_.get(); }

 private:
  struct FreeChunk {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };

  std::vector<std::int16_t> frames_;
  std::unique_ptr<Mix_Chunk, FreeChunk> chunk_;
};

}  // namespace app
