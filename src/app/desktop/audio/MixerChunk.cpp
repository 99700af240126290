/*
 * Repeats each mono sample once per output channel and wraps the result as a mixer chunk.
 */
#include "app/desktop/audio/MixerChunk.h"

namespace app {

MixerChunk::MixerChunk(const std::vector<std::int16_t>& mono, int outputChannels) {
  const auto channels = static_cast<std::size_t>(outputChannels);
  frames_.reserve(mono.size() * channels);
  for (std::int16_t sample : mono) frames_.insert(frames_.end(), channels, sample);
  if (frames_.empty()) return;
  // Taken once frames_ is full, since growing it could move the samples.
  chunk_.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(frames_.data()),
                                 static_cast<Uint32>(frames_.size() * sizeof(std::int16_t))));
}

}  // namespace app
