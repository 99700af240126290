#pragma once

#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/sdl/audio/ClipsAhead.h"
#include "app/sdl/audio/MixerChunk.h"
#include "app/sdl/audio/MixerDevice.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace app {

// The game's sound through SDL_mixer: every clip is synthesised (the ones handed over at start-up
// ahead of need on a thread of their own once SynthesiseAhead is called, any other on its first
// play) and each audio source plays on a mixer channel of its own. Without an audio device it says so once on diagnostics
// and stays silent.
class MixerAudio final : public engine::AudioBackend {
 public:
  MixerAudio(const std::vector<engine::AudioClip>& clips, std::ostream& diagnostics);
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;
  ~MixerAudio() override;

  void Play(const engine::AudioSource& source) override;
  void Stop(const engine::AudioSource& source) override;
  // Starts synthesising the clips handed over at start-up that have not been played yet; called
  // once a frame, it makes one of them a call where there is no thread to make them on.
  void SynthesiseAhead();

  bool audible() const { return device_ != nullptr; }

 private:
  const MixerChunk& ChunkFor(const engine::AudioClip& clip);
  int ChannelFor(const engine::AudioSource& source);
  int ChannelOf(const engine::AudioSource& source) const;

  std::unique_ptr<MixerDevice> device_;
  std::map<std::string, MixerChunk> chunks_;
  std::unique_ptr<ClipsAhead> ahead_;
  // Which source each mixer channel plays for; null for a free channel. The pointers only
  // identify sources and are never followed: a source may be gone by now.
  std::vector<const engine::AudioSource*> owners_;
};

}  // namespace app
