/*
 * Repeats mono samples for each output channel and wraps the result as a mixer chunk that plays
 * from frames_ itself, so that buffer must outlive the chunk.
 */
#include "app/sdl/audio/MixerChunk.h"

#include <utility>

namespace app {

std::vector<std::int16_t> MixerFrames(const std::vector<std::int16_t>& mono, int outputChannels) {
  const auto channels = static_cast<std::size_t>(outputChannels);
  std::vector<std::int16_t> frames;
  frames.reserve(mono.size() * channels);
  // With two channels, samples 5, -3 become 5, 5, -3, -3.
  for (std::int16_t sample : mono) frames.insert(frames.end(), channels, sample);
  return frames;
}

MixerChunk::MixerChunk(const MixerLibrary& mixer, std::vector<std::int16_t> frames)
    : frames_(std::move(frames)), chunk_(nullptr, FreeChunk{mixer.freeChunk}) {
  // Leaves the chunk null, which MixerAudio::Play skips.
  if (frames_.empty()) return;
  chunk_.reset(mixer.quickLoadRaw(reinterpret_cast<Uint8*>(frames_.data()),
                                  static_cast<Uint32>(frames_.size() * sizeof(std::int16_t))));
}

}  // namespace app
