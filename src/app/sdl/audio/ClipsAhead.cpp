/*
 * Moves each clip from the pending list through synthesis to the ready list, where Take collects
 * it. Synthesis runs outside the lock, so Take never waits for a clip being made; the set of taken
 * names then tells Keep to drop the late copy.
 */
#include "app/sdl/audio/ClipsAhead.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "app/sdl/audio/ClipSynth.h"
#include "app/sdl/audio/MixerChunk.h"

namespace app {

ClipsAhead::ClipsAhead(std::vector<engine::AudioClip> clips, int sampleRate, int outputChannels)
    : sampleRate_(sampleRate), outputChannels_(outputChannels), pending_(std::move(clips)) {
  // Reversed so that pop_back yields the clips in the given order without shifting the rest.
  std::reverse(pending_.begin(), pending_.end());
}

ClipsAhead::~ClipsAhead() {
  stopping_ = true;
  if (worker_.joinable()) worker_.join();
}

void ClipsAhead::Start() {
  // A worker that has run out of clips stays joinable, so it is not started twice.
  if (worker_.joinable()) return;
  if (!threadless_) {
    try {
      worker_ = std::thread([this] { Work(); });
      return;
    } catch (const std::system_error&) {
      threadless_ = true;
    }
  }
  MakeNext();
}

bool ClipsAhead::MakeNext() {
  engine::AudioClip clip;
  if (!NextPending(clip)) return false;
  Keep(clip.name, Make(clip));
  return true;
}

std::vector<std::int16_t> ClipsAhead::Take(const engine::AudioClip& clip) {
  {
    const std::scoped_lock lock(mutex_);
    // Marked under the same lock as the lookup, so the worker cannot store a copy in between.
    taken_.insert(clip.name);
    if (const auto found = ready_.find(clip.name); found != ready_.end()) {
      std::vector<std::int16_t> samples = std::move(found->second);
      ready_.erase(found);
      return samples;
    }
    std::erase_if(pending_, [&clip](const engine::AudioClip& waiting) { return waiting.name == clip.name; });
  }
  // Not ready (maybe in the worker's hands right now): waiting could stall a frame.
  return Make(clip);
}

void ClipsAhead::Work() {
  engine::AudioClip clip;
  while (!stopping_ && NextPending(clip)) Keep(clip.name, Make(clip));
}

void ClipsAhead::Keep(const std::string& name, std::vector<std::int16_t> samples) {
  const std::scoped_lock lock(mutex_);
  if (!taken_.contains(name)) ready_.try_emplace(name, std::move(samples));
}

// Runs without the lock, possibly on two threads at once, so it may read only constant members.
std::vector<std::int16_t> ClipsAhead::Make(const engine::AudioClip& clip) const {
  return MixerFrames(SynthesizeClip(clip, sampleRate_), outputChannels_);
}

bool ClipsAhead::NextPending(engine::AudioClip& clip) {
  const std::scoped_lock lock(mutex_);
  if (pending_.empty()) return false;
  clip = std::move(pending_.back());
  pending_.pop_back();
  return true;
}

}  // namespace app
